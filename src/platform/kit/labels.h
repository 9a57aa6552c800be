#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/kit/palette.h"
#include "platform/text/label.h"

namespace quenvald::kit {

inline constexpr float SmallestText = 22;

struct LabelStyle {
    float size = 32;
    Color color = Palette::Cream;
    TextAlignment alignment = TextAlignment::Centre;
    bool outlined = true;

    constexpr LabelStyle Sized(float other) const { return {other, color, alignment, outlined}; }
    constexpr LabelStyle Tinted(Color other) const { return {size, other, alignment, outlined}; }
    constexpr LabelStyle Left() const { return {size, color, TextAlignment::Left, outlined}; }
    constexpr LabelStyle Right() const { return {size, color, TextAlignment::Right, outlined}; }
};

namespace Style {

inline constexpr LabelStyle Display{64};
inline constexpr LabelStyle Title{46};
inline constexpr LabelStyle Heading{36, Palette::Gold};
inline constexpr LabelStyle Body{30};
inline constexpr LabelStyle Small{24};
inline constexpr LabelStyle Note{24, Palette::Lilac};
inline constexpr LabelStyle Timer{26, Palette::Sky};
// For a bubble's cream.
inline constexpr LabelStyle Dark{28, Palette::Ink, TextAlignment::Centre, false};

}  // namespace Style

// What a label of this style draws with, for prewarming its glyphs.
TextStyle TextStyleOf(LabelStyle look);

// One line whose text a controller writes, shrunk where it is too long. It takes the width of a column, or what a row
// of a set width has left. With a key it is a fixed caption.
Label& AddLabel(SceneObject& parent, std::string name, LabelStyle style = Style::Body, const std::string& key = {});

// One line exactly as wide as its text, to stand beside an icon in a row.
Label& AddSnugLabel(SceneObject& parent, std::string name, LabelStyle style = Style::Body, const std::string& key = {});

// Wraps at the width of its column and is as tall as its lines.
Label& AddParagraph(SceneObject& parent, std::string name, LabelStyle style = Style::Body, const std::string& key = {});

// Gives a label the fixed text of a key, through the hook. Without a hook the key shows as itself. An empty key leaves
// the label alone.
void SetCaption(Label& label, const std::string& key);

// Localization installs this before any layout is built. It lasts as long as its target and the application.
using CaptionHook = Delegate<Label&, const std::string&>;
void SetCaptionHook(CaptionHook hook);

}  // namespace quenvald::kit
