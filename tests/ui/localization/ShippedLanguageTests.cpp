/*
 * Goes through all languages that the game ships and checks that each defines the expected text
 * ids, leaves no text blank and uses only characters that the fonts can draw.
 */
#include "gameplay/api/Constants.h"
#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"
#include "tests/support/GameTest.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using ShippedLanguages = Testing::GameTest<>;

void ExpectGlyphsFor(const std::string& text) {
    // TakeFirst removes the character it returns from the front of the view, which is what ends
    // the loop.
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t code = Utf8::TakeFirst(rest);
        // A character must exist in all three weights. Line breaks are exempt, as they need no
        // glyph.
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::ExtraBold})
            EXPECT_TRUE(code == U'\n' || Fonts::Of(weight).HasGlyph(code)) << text;
    }
}

TEST_F(ShippedLanguages, HaveEveryTextAndTheFontEveryGlyph) {
    const auto languages = Service<ILocalizationManager>().AvailableLanguages();
    EXPECT_EQ(languages.size(), 6);
    for (const Asset<LocalizationLanguage>& language : languages) {
        SCOPED_TRACE(language->FriendlyName());
        // Ignores the order, but fails for an extra id as well as for a missing one.
        EXPECT_THAT(language->IDs(), testing::UnorderedElementsAreArray(Constants::LOCALIZATION_IDS()));
        ExpectGlyphsFor(language->FriendlyName());
        for (const std::string& id : language->IDs()) {
            const std::string text = language->GetLocalizedString(id);
            EXPECT_FALSE(Utf8::IsBlank(text)) << id;
            ExpectGlyphsFor(text);
        }
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
