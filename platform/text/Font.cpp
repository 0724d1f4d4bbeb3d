/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same mapped font
 * file. Shape takes one run at a time and appends glyphs measured in fractions of the font size,
 * so its results hold at any size. Rasterize later takes a glyph's id with a real pixel size. Both
 * change state kept in BackEnds, the shaping buffer and the face's current size, so calls on one
 * font must not overlap.
 */
#include "platform/text/Font.h"

#include "platform/text/Utf8.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>
#include <optional>
#include <utility>

namespace QuillfenGames {
namespace {

/// Piles of accents would otherwise climb out of their line.
constexpr float HighestMark = 0.4f;

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

hb_feature_t Feature(const char* tag, bool on) {
    return {hb_tag_from_string(tag, 4), on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

struct Font::BackEnds {
    /// Mapped rather than read, so that a large face costs only the pages of the glyphs that are used.
    hb_blob_t* Bytes = nullptr;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    // The size last set on the face, in 64ths of a pixel, so that Rasterize sets it again only
    // when it changes.
    long FaceSize = 0;
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = hb_buffer_create();
    /// By glyph; each takes running the glyph's outline, so they are worked out once.
    std::vector<std::optional<Rect>> Inks;

    // Bytes goes last because the FreeType face reads from that memory without copying it.
    // FT_Done_FreeType closes the face along with the library. This also runs when Font's
    // constructor throws halfway, with the later handles still null.
    ~BackEnds() {
        hb_buffer_destroy(Buffer);
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
        hb_blob_destroy(Bytes);
    }

    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / Face->units_per_EM; }

    Rect InkOf(uint32_t glyph) {
        std::optional<Rect>& ink = Inks.at(glyph);
        if (!ink) {
            hb_glyph_extents_t box{};
            hb_font_get_glyph_extents(Shaper, glyph, &box);
            // HarfBuzz measures from the top edge with a negative height, so the bottom is
            // y_bearing + height. At 1000 units per em, a bearing of 700 and a height of -900 give
            // a bottom of -0.2 and a height of 0.9.
            ink = Rect{Ems(box.x_bearing), Ems(box.y_bearing + box.height), Ems(box.width), Ems(-box.height)};
        }
        return *ink;
    }
};

Font::Font(const std::filesystem::path& file) : _backEnds(std::make_unique<BackEnds>()) {
    BackEnds& font = *_backEnds;
    font.Bytes = hb_blob_create_from_file_or_fail(file.c_str());
    if (!font.Bytes)
        throw std::runtime_error(file.string() + " cannot be read.");
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(font.Bytes, &size);
    if (FT_Init_FreeType(&font.Library) ||
        FT_New_Memory_Face(font.Library, reinterpret_cast<const FT_Byte*>(bytes), size, 0, &font.Face))
        throw std::runtime_error(file.string() + " is not a font.");

    hb_face_t* face = hb_face_create(font.Bytes, 0);
    // The font keeps its own reference to the face, so the local one can be dropped. Its scale
    // defaults to the units per em, which is why Ems converts the shaped positions.
    font.Shaper = hb_font_create(face);
    hb_face_destroy(face);

    hb_buffer_set_not_found_glyph(font.Buffer, FT_Get_Char_Index(font.Face, U'□'));
    font.Inks.resize(font.Face->num_glyphs);
    _ascent = font.Ems(font.Face->ascender);
    // The descender is negative below the baseline, so subtracting it adds its depth: 900 and -250
    // of 1000 units give 1.15.
    _lineHeight = font.Ems(font.Face->ascender - font.Face->descender);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
    return FT_Get_Char_Index(_backEnds->Face, code) != 0;
}

void Font::Shape(std::string_view text, const TextRun& run, std::vector<ShapedGlyph>& glyphs) {
    BackEnds& font = *_backEnds;
    hb_buffer_clear_contents(font.Buffer);
    hb_buffer_set_content_type(font.Buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::string_view rest = text.substr(0, run.End).substr(run.Begin); !rest.empty();) {
        // Offsets count from the start of the whole text, not of the run, since they return as
        // clusters that index `text` below. With a run from 4 to 10, the first character gets 10 -
        // 6 = 4.
        const size_t offset = run.End - rest.size();
        const char32_t code = Utf8::TakeFirst(rest);
        hb_buffer_add(font.Buffer, IsControl(code) ? U' ' : code, static_cast<unsigned>(offset));
    }
    const bool rightToLeft = run.Level % 2 == 1;
    hb_buffer_set_direction(font.Buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(font.Buffer, hb_script_from_iso15924_tag(run.Script));
    // Fills in only what is still unset, such as the language; the direction and script set above
    // stay.
    hb_buffer_guess_segment_properties(font.Buffer);
    const std::array features{Feature("liga", !run.KeepsLettersApart), Feature("calt", !run.KeepsLettersApart),
                              Feature("tnum", run.TabularFigures)};
    hb_shape(font.Shaper, font.Buffer, features.data(), features.size());
    // The glyphs come in the order they are drawn; the lines are broken, and put in order, in the order of the text.
    if (rightToLeft)
        hb_buffer_reverse(font.Buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(font.Buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(font.Buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        std::string_view rest = text.substr(infos[i].cluster);
        // Characters that were shaped together share a cluster, so a ligature reports the first of
        // its characters.
        const char32_t code = Utf8::TakeFirst(rest);
        // Control characters were shaped as spaces but take no room, so a line break adds nothing
        // to its line's width. A tab keeps the width of a space.
        const float advance = IsControl(code) && code != U'\t' ? 0 : font.Ems(positions[i].x_advance);
        const Vec2 offset(font.Ems(positions[i].x_offset), font.Ems(positions[i].y_offset));
        if (std::abs(offset.y) <= HighestMark)
            glyphs.push_back({this, infos[i].codepoint, code, infos[i].cluster, advance, offset,
                              font.InkOf(infos[i].codepoint), run.Level});
    }
}

GlyphImage Font::Rasterize(uint32_t glyph, float pixelSize, float shift) {
    const FT_Face face = _backEnds->Face;
    // FreeType takes sizes in 64ths of a point, and at 72 dots per inch a point is a pixel: 20.5
    // pixels become 1312.
    const long size = std::lround(pixelSize * 64);
    if (std::exchange(_backEnds->FaceSize, size) != size)
        FT_Set_Char_Size(face, 0, size, 72, 72);

    // Light hinting moves outlines only up and down, so the shaped advances still hold.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    // The outline has to move before it is rendered; a shift of 0.25 is 16 of its 64ths.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * 64), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {
        bitmap.buffer, bitmap.pitch, {bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
}

} // namespace QuillfenGames
