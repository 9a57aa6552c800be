#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/kit/button_look.h"
#include "platform/kit/labels.h"
#include "platform/kit/selectable_press_release.h"

namespace quenvald::kit {

// The least hit area of anything that can be tapped, however small its picture.
inline constexpr float FingerSize = 88;

namespace ButtonSize {

inline constexpr Vec2 Small{184, 76};
inline constexpr Vec2 Medium{264, 96};
inline constexpr Vec2 Large{380, 124};
inline constexpr float SmallIcon = 72;
inline constexpr float Icon = 96;

}  // namespace ButtonSize

// Place and animate the root. Put pictures and texts into the content, which the press squashes.
struct ButtonParts {
    RectTransform& root;
    Button& button;
    SelectablePressRelease& press;
    RectTransform& content;
};

struct TextButton : ButtonParts {
    ButtonLook& look;
    Label& label;
};

struct IconButton : ButtonParts {
    ButtonLook& look;
    Image& icon;
};

struct IconTextButton : TextButton {
    Image& icon;
};

// With an empty key the label is left for a controller to write.
TextButton AddButton(SceneObject& parent, std::string name, const std::string& key, Tone tone = Tone::Blue,
                     Vec2 size = ButtonSize::Medium);

IconButton AddIconButton(SceneObject& parent, std::string name, Sprite icon, Tone tone = Tone::Blue,
                         float size = ButtonSize::Icon);

IconTextButton AddIconTextButton(SceneObject& parent, std::string name, Sprite icon, const std::string& key,
                                 Tone tone = Tone::Blue, Vec2 size = ButtonSize::Medium);

// A button that is only a picture, such as an arrow or a card, or with no picture only what is put into it.
ButtonParts AddBareButton(SceneObject& parent, std::string name, Vec2 size, Sprite picture = {});

// The makings of other controls. An element with room for a finger and the sound of a tap; add a selectable to it.
RectTransform& AddTouchArea(SceneObject& parent, std::string name, Vec2 size, AudioClip sound = "ui/tap");

SelectablePressRelease& AddPressEffect(Selectable& selectable, SceneObject& target);

struct ButtonFace {
    SelectablePressRelease& press;
    ButtonLook& look;
    RectTransform& content;
};

// Makes any selectable look and press like a button.
ButtonFace AddButtonFace(Selectable& selectable, Tone tone);

}  // namespace quenvald::kit
