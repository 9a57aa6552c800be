#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace quenvald {

class Font;

// How much thicker than in the font every stroke is drawn, as a share of the size. Within an outline, even the bold
// face looks thin.
inline constexpr float ExtraWeight = 0.028f;

// The shape that a font has for a character. Lengths are shares of the text's size.
struct Glyph {
    const Font* font = nullptr;
    char32_t code = 0;
    std::uint32_t index = 0;
    float advance = 0;
    // Around its shape, from the pen on the baseline, y up. Empty for a blank.
    Rect bounds;
};

// One font file. It measures in the font's own units, so a layout is the same on every screen and needs none.
class Font final {
public:
    // Throws a ContentError that names the file and the package that brings it.
    Font(const std::string& path, const std::string& package);

    std::optional<Glyph> Find(char32_t code) const;
    // What to add to the first one's advance when the second follows it.
    float Kerning(const Glyph& left, const Glyph& right) const;

    FT_FaceRec_* Face() const { return _face.get(); }

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* shaper) const;
    };

    float MeasureKerning(const Glyph& left, const Glyph& right) const;

    std::unique_ptr<FT_LibraryRec_, Release> _library;
    std::unique_ptr<FT_FaceRec_, Release> _face;
    std::unique_ptr<hb_font_t, Release> _shaper;
    mutable std::unordered_map<std::uint64_t, float> _kerning;
};

// From the game's font, else from the fallback font, else the replacement character's. Fonts and glyphs never change,
// so they are loaded once and outlast every application.
const Glyph& GlyphFor(char32_t code);

// Throws a ContentError for a missing font now, rather than at the first text.
void LoadFonts();

}  // namespace quenvald
