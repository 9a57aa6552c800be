/*
 * Finds the glyph for a character and measures it, and the kerning of pairs, through HarfBuzz; the
 * FreeType face opened beside it supplies the em size and is handed out by Face. GlyphFor is the
 * way in: it asks LookUp once per character and keeps the answer. Results are divided by the em,
 * so callers multiply them by a text size.
 */
#include "platform/text/font.h"

#include <array>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "platform/core/errors.h"
#include "platform/text/utf8.h"

namespace quenvald {
namespace {

// A letter is drawn as one glyph, so "fi" must be measured as two.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

Glyph LookUp(char32_t code) {
    // Both fonts are opened by the first call, even if the main one has the character. This is why
    // a single lookup is enough for LoadFonts to notice either file missing.
    static const Font main("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand");
    static const Font fallback("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core");
    if (const auto glyph = main.Find(code)) return *glyph;
    if (const auto glyph = fallback.Find(code)) return *glyph;
    // The last resort has no shape and no advance, but still a font, so callers may follow the
    // pointer.
    return fallback.Find(ReplacementCharacter).value_or(Glyph{.font = &fallback});
}

}  // namespace

Font::Font(const std::string& path, const std::string& package) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw StartupError("cannot start the font rasteriser");
    // Owned before the face is opened, so that the throw below still releases it. The members'
    // order matters as well: the face is destroyed before its library.
    _library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        throw ContentError(fmt::format("cannot read the font {} (it comes with the package {})", path, package));
    }
    _face.reset(face);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    _shaper.reset(hb_font_create(tables));
    // The shaper holds its own reference to the face, and the face one to the blob, so these calls
    // give up only the local ones.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

std::optional<Glyph> Font::Find(char32_t code) const {
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(_shaper.get(), code, &index)) return std::nullopt;
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(_shaper.get(), index, &extents);
    const float em = _face->units_per_EM;
    // HarfBuzz counts y upwards from the baseline and gives a negative height. With an em of 1000,
    // bearings 50 and 700, width 500 and height -710, the bounds run from (0.05, -0.01) to (0.55,
    // 0.7).
    const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) / em;
    return Glyph{.font = this,
                 .code = code,
                 .index = index,
                 .advance = static_cast<float>(hb_font_get_glyph_h_advance(_shaper.get(), index)) / em,
                 .bounds = {topLeft + Vec2(0, extents.height) / em, topLeft + Vec2(extents.width, 0) / em}};
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (left.font != this || right.font != this) return 0;
    // The left character fills the upper 32 bits, because "AV" and "VA" are different pairs.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left.code} << 32 | right.code);
    if (isNew) entry->second = MeasureKerning(left, right);
    return entry->second;
}

// The game's font keeps its kerning in tables that only a shaper reads.
float Font::MeasureKerning(const Glyph& left, const Glyph& right) const {
    // Characters, not glyph indices: the shaper does its own mapping.
    const std::array<hb_codepoint_t, 2> pair{left.code, right.code};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    if (count != pair.size()) return 0;
    // The shaped advance includes the kerning, so the plain one is taken off: 660 units of 1000
    // against 0.7 gives -0.04.
    return static_cast<float>(positions[0].x_advance) / _face->units_per_EM - left.advance;
}

void Font::Release::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Font::Release::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void Font::Release::operator()(hb_font_t* shaper) const {
    hb_font_destroy(shaper);
}

void LoadFonts() {
    GlyphFor(ReplacementCharacter);
}

const Glyph& GlyphFor(char32_t code) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto known = glyphs.find(code);
    // Later insertions do not move the elements of an unordered_map, so the references handed out
    // stay valid.
    return known != glyphs.end() ? known->second : glyphs.emplace(code, LookUp(code)).first->second;
}

}  // namespace quenvald
