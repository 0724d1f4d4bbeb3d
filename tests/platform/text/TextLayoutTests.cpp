/*
 * Checks how text is broken into lines, shrunk, cut, ordered and turned into glyphs, and how the
 * glyph atlas fills its pages. The layout tests share the one layout of the fixture: each call
 * that sets a text replaces what the last one left, and the assertions then read characters, font
 * size or glyphs from it. A test must therefore look at the layout before it lays out the next
 * text. The atlas test leaves the layout aside and asks the atlas for glyphs directly.
 */
#include "platform/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

class Text : public EngineTest {
protected:
    /// The visible characters, a line to a string; "~" stands for anything beyond ASCII.
    std::vector<std::string> Lines(std::string_view text, const TextStyle& style, Vec2 room) {
        _layout.SetText(text, style);
        _layout.Arrange(Rect::FromCorners(Vec2(0), room));
        // Characters of one line share the same Origin.y, and y grows upwards, so the greatest key
        // is the top line. A line without visible characters gets no entry, which is why neither
        // spaces nor empty lines show in the result.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const TextCharacter& character : _layout.Characters()) {
            if (character.IsVisible)
                byHeight[character.Origin.y] += character.Code < 128 ? static_cast<char>(character.Code) : '~';
        }
        std::vector<std::string> lines;
        lines.reserve(byHeight.size());
        for (const auto& [height, line] : byHeight)
            lines.push_back(line);
        return lines;
    }

    float Width(std::string_view text, const TextStyle& style) {
        _layout.SetText(text, style);
        // An infinite width leaves nothing to wrap, so this is the width of the unbroken text.
        return _layout.Measure(INFINITY).x;
    }

    TextLayout _layout;
};

using testing::ElementsAre;

TEST_F(Text, WrapsAtSpacesAndHyphensAndSplitsOnlyWordsTooLongForALine) {
    // Six tabular digits of size 20 are 78 wide, seven 91.
    const TextStyle style{.Size = 20, .Wrap = true, .TabularFigures = true};
    // A width of 85 holds six digits. "3333-444" has seven, so it breaks after its hyphen;
    // "66666666" would be 104 wide even on a line of its own, so it splits into six and two.
    EXPECT_THAT(Lines("11 22 3333-444\n5 66666666", style, {85, 500}),
                ElementsAre("1122", "3333-", "444", "5", "666666", "66"));
    // Even without room each line takes one character, so the layout always gets on to the next.
    EXPECT_THAT(Lines("12", style, {0, 0}), ElementsAre("1", "2"));

    // The size is measured as an argument below, before Lines() sets the text, so the text has to
    // be in the layout already. Given exactly its own measured width, the last word must not wrap
    // through rounding.
    _layout.SetText("One button. Two pivots.", style);
    EXPECT_THAT(Lines("One button. Two pivots.", style, _layout.Measure(INFINITY)), testing::SizeIs(1));
}

TEST_F(Text, ShrinksBeforeItSplitsAWordAndCutsWhatStillDoesNotFit) {
    const TextStyle style{.Size = 40, .MinSize = 20, .Wrap = true, .Ellipsis = true, .TabularFigures = true};
    // At size 40 six digits are 156 wide, twice the 78 of size 20. To fit into 117 the size falls
    // to 40 * 117 / 156 = 30.
    EXPECT_THAT(Lines("111111", style, {117, 500}), ElementsAre("111111"));
    EXPECT_NEAR(_layout.FontSize(), 30, 0.3);
    // At the smallest size a height of 50 has room for two lines only. "22 333333" is too wide for
    // the second, so the rest is cut and "~" is the ellipsis.
    EXPECT_THAT(Lines("111111 22 333333", style, {85, 50}), ElementsAre("111111", "22~"));
    EXPECT_EQ(_layout.FontSize(), 20);
}

TEST_F(Text, AnyNameStaysInsideItsBox) {
    std::string accents = "Z";
    for (int i = 0; i < 40; ++i)
        accents += "\u0301";
    // The second text is broken UTF-8: a byte that never occurs, a lead byte without its
    // continuation and a sequence cut short. The length of 7 keeps the null byte and the "c"
    // behind it in the fourth.
    for (const std::string& name :
         {std::string(1000, 'W'), std::string("a\xFF\xC3(\xF0\x9F"), std::string("😀 שלום 名"),
          std::string("a\n\n\nb\0c", 7), std::string("\n"), accents}) {
        // Only the lone line break may show nothing; each other text must leave at least one
        // visible character, however little of it fits.
        EXPECT_EQ(Lines(name, {.Size = 20, .Ellipsis = true}, {100, 34}).empty(), name == "\n");
        for (const TextCharacter& character : _layout.Characters()) {
            const Rect box{0, 0, 100, 34};
            // Ink is what is really drawn, so accents that pile up above their letter count here
            // too.
            EXPECT_TRUE(box.Contains(character.Ink.Min()) && box.Contains(character.Ink.Max())) << name;
        }
    }
    // Markup and placeholders are plain text to the layout.
    EXPECT_THAT(Lines("<b>{0}->", {}, {500, 50}), ElementsAre("<b>{0}->"));
}

/// The characters of a line, in the order in which they are drawn from left to right.
std::u32string Drawn(TextLayout& layout) {
    std::u32string codes;
    for (const TextCharacter& character : layout.Characters())
        codes += character.Code;
    return codes;
}

struct Name {
    // Script also ends the name of the test, so it must be unique and made of letters, digits or
    // underscores.
    std::string_view Script, Text;
};

void PrintTo(const Name& name, std::ostream* out) {
    *out << name.Script;
}

class NamesInAnyScript : public Text, public testing::WithParamInterface<Name> {};

TEST_P(NamesInAnyScript, LayOutWithEveryGlyphFoundInSomeFace) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::ExtraBold}) {
        ASSERT_FALSE(Lines(GetParam().Text, {.Font = weight, .Ellipsis = true}, {400, 40}).empty());
        // A name that was cut would pass the glyph checks below without its last letters having
        // been looked at.
        EXPECT_EQ(Drawn(_layout).find(U'…'), std::u32string::npos) << "cut";
        for (const TextCharacter& character : _layout.Characters()) {
            // Glyph 0 is the one a font draws for a character that it lacks.
            EXPECT_NE(character.Glyph, 0) << std::hex << static_cast<uint32_t>(character.Code);
            EXPECT_TRUE(character.Code == U' ' || character.Font->HasGlyph(character.Code))
                << std::hex << static_cast<uint32_t>(character.Code);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AsTheServerAcceptsThem, NamesInAnyScript,
    testing::Values(Name{"Latin", "Zoë Ångström"}, Name{"Greek", "Ελένη"}, Name{"Cyrillic", "Юлия Ковальчук"},
                    Name{"Arabic", "سارة الحربي"}, Name{"Hebrew", "נועה כהן"}, Name{"Devanagari", "अर्जुन शर्मा"},
                    Name{"Thai", "สมชาย ใจดี"}, Name{"Chinese", "王小明"}, Name{"Japanese", "さくら ハルト"},
                    Name{"Korean", "김민준"}, Name{"Georgian", "ნინო ბერიძე"}, Name{"Armenian", "Արամ Պետրոսյան"},
                    Name{"Ethiopic", "አበበ በቀለ"}, Name{"Tamil", "கார்த்திக்"}, Name{"Mixed", "Kai 王 נועה ١٢"}),
    [](const testing::TestParamInfo<Name>& name) { return std::string(name.param.Script); });

TEST_F(Text, RightToLeftWordsReadFromTheRightAmongOthers) {
    // The figures after a right-to-left word belong to it.
    Lines("Ada שלום 42", {}, {500, 50});
    // The codes come in drawing order, so a Hebrew word appears with its last letter first.
    EXPECT_EQ(Drawn(_layout), U"Ada 42 םולש");
    Lines("שלום Ada!", {}, {500, 50});
    // The text begins with a right-to-left word, so the whole line runs that way and the closing
    // mark ends up at the far left.
    EXPECT_EQ(Drawn(_layout), U"!Ada םולש");

    // Cut at its end, which is on the left.
    Lines("אבגדהוזחטיכלמנסעפצקרשת", {.Size = 20, .Ellipsis = true}, {100, 34});
    const std::u32string drawn = Drawn(_layout);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), U'…');
    EXPECT_EQ(drawn.back(), U'א');
}

TEST_F(Text, ArabicLettersJoinButLatinOnesStandApart) {
    const auto glyphs = [&](std::string_view text) {
        std::vector<uint32_t> ids;
        Lines(text, {}, {500, 50});
        for (const TextCharacter& character : _layout.Characters())
            ids.push_back(character.Glyph);
        return ids;
    };
    const uint32_t alone = glyphs("ب").at(0);
    // Drawn from left to right, the first of these glyphs is the last letter of the word and the
    // second the middle one. Each has its own joined form, and neither is the form of the letter
    // standing alone.
    const std::vector<uint32_t> joined = glyphs("ببب");
    ASSERT_THAT(joined, testing::SizeIs(3));
    EXPECT_NE(joined[0], alone);
    EXPECT_NE(joined[1], alone);
    EXPECT_NE(joined[0], joined[1]);
    // Three glyphs mean that the letters were not merged into a ligature.
    EXPECT_THAT(glyphs("ffi"), testing::SizeIs(3));
}

TEST_F(Text, TabularFiguresAreEquallyWide) {
    EXPECT_LT(Width("111", {}), Width("000", {}));
    EXPECT_EQ(Width("111", {.TabularFigures = true}), Width("000", {.TabularFigures = true}));
}

TEST_F(Text, FullAtlasLeavesTheGlyphsInUseAloneAndKeepsToTwoPages) {
    Font& font = Fonts::Of(FontWeight::Regular);
    // Each i asks for a different value, 400, 399.75, 399.5 and so on, so each needs a new place
    // in the atlas, while the same i again finds the old one.
    const auto find = [&](int i) { return Fonts::Atlas().Find(font, 2, 400 - i * 0.25f, 0).Page; };
    Texture* first = find(0);
    ASSERT_EQ(find(0), first);

    int i = 1;
    // The bound ends the loop if the atlas never turns to another page; the check after it then
    // fails.
    while (find(i) == first && i < 500)
        ++i;
    Texture* second = find(i);
    EXPECT_NE(second, first);
    // Fully opaque texels show that the first page was not wiped when the second was begun.
    EXPECT_TRUE(std::ranges::any_of(first->Coverage(), [](uint8_t opacity) { return opacity == 255; }));
    while (find(i) == second && i < 1000)
        ++i;
    // With both pages full the atlas returns to the first instead of adding a third.
    EXPECT_EQ(find(i), first);
}

} // namespace
} // namespace QuillfenGames::Testing
