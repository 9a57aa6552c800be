/*
 * Assembles a pop-up from nested objects: a scrim that is shown and hidden, a stage that animates,
 * a frame as tall as its content and a body column for the caller to fill. The ribbon and the
 * close button lie over the frame, outside its column.
 */
#include "platform/kit/pop_up.h"

#include "platform/kit/containers.h"
#include "platform/kit/motion.h"

namespace quenvald::kit {
namespace {

constexpr float RibbonHeight = 112;
// Keeps the title off the ribbon's tails.
constexpr Insets TitleInsets{.left = 60, .top = 6, .right = 60, .bottom = 34};
// Leaves the frame's upper corners free for the close button.
constexpr float RibbonMargin = 62;
constexpr Insets BodyInsets{.left = 40, .top = 88, .right = 40, .bottom = 52};

}  // namespace

Ribbon AddRibbon(SceneObject& parent, std::string name, const std::string& titleKey, float width) {
    RectTransform& root = AddElement(parent, std::move(name)).SetSize({width, RibbonHeight});
    root.Add<Image>(Sprite("ui/ribbon"));
    Label& title = AddLabel(root, "Title", Style::Title, titleKey);
    title.Transform().Fill(TitleInsets);
    return {root, title};
}

PopUp AddPopUp(SceneObject& canvas, std::string name, const std::string& titleKey, float width) {
    SceneObject& root = AddScrim(canvas, std::move(name));
    // Hidden before PopIn is added, so that building a pop-up starts neither the animation nor the
    // sound.
    root.SetActive(false);

    RectTransform& stage = AddElement(root, "Stage").Fill();
    // On the stage and not the frame, because PopIn kills the tweens of its own object and a
    // controller may be tweening the frame.
    stage.Add<PopIn>("ui/popup_open");

    RectTransform& frame = AsColumn(AddElement(stage, "Frame").SetWidth(width), 0, BodyInsets);
    frame.Add<Image>(Sprite("ui/popup"));
    // The side insets come off the width: 620 - 80 leaves 540.
    RectTransform& body = AddElement(frame, "Body").SetWidth(width - BodyInsets.Total().x);
    AsColumn(body, Gap::Large, {});

    const Ribbon ribbon = AddRibbon(frame, "Ribbon", titleKey, width - 2 * RibbonMargin);
    // As an overlay it adds nothing to the frame's height; the top inset of 88 keeps the body
    // below it.
    Overlay(ribbon.root).PlaceCentre(Anchor::Top, {0, -12}, ribbon.root.Size());

    const IconButton close = AddIconButton(frame, "Close", "icons/close", Tone::Red, ButtonSize::SmallIcon);
    Overlay(close.root).PlaceCentre(Anchor::TopRight, {-18, -14}, close.root.Size());

    return {root, frame, body, ribbon.title, close.button};
}

}  // namespace quenvald::kit
