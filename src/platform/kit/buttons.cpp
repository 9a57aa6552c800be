/*
 * Builds the kit's buttons from shared layers. The root takes the finger: it has the hit area, the
 * tap sound and the selectable. Below it lies the face, which the press effect works on, and in
 * all but the bare button the face holds a content element for icon and caption. The root comes
 * first, since the press effect and the look attach to the selectable's object and the look reads
 * the selectable at once.
 */
#include "platform/kit/buttons.h"

#include <glm/common.hpp>

#include "platform/kit/containers.h"
#include "platform/kit/pictures.h"

namespace quenvald::kit {
namespace {

// The thicker lower edge is the button's lip.
constexpr Insets ContentInsets{.left = 16, .top = 6, .right = 16, .bottom = 14};
// As shares of the button's height.
constexpr float CaptionShare = 0.39f;
constexpr float LoneIconShare = 0.62f;
constexpr float SideIconShare = 0.56f;

// Widens the hit area to a finger's size, whatever size a layout has given the element since, and sounds a tap. It
// comes before the selectable, whose listeners may hide the object.
class TouchFeedback final : public UiComponent, public PressHandler {
public:
    explicit TouchFeedback(AudioClip sound) : _sound(sound) {}

    void PointerClicked(const PointerEvent& /*event*/) override {
        // A tap on a control that is not interactable stays silent.
        if (Object().Get<Selectable>().IsInteractable()) PlaySound(_sound);
    }

    // Pads at once, without waiting for the first LateUpdate.
    void Enabled() override { LateUpdate(); }

    void LateUpdate() override {
        // Half of what is missing goes on each side: a 184 by 76 button lacks 12 in height, so it
        // gets 6 above and below and nothing at the sides.
        const Vec2 lacking = glm::max(Vec2(FingerSize) - Transform().Size(), Vec2(0)) / 2.0f;
        Transform().parts.graphic->hitPadding = Insets::Symmetric(lacking.x, lacking.y);
    }

private:
    AudioClip _sound;
};

Button& AddButtonRoot(SceneObject& parent, std::string name, Vec2 size) {
    return AddTouchArea(parent, std::move(name), size).Add<Button>();
}

ButtonParts PartsOf(Button& button, const ButtonFace& face) {
    return {button.Transform(), button, face.press, face.content};
}

LabelStyle CaptionStyle(Vec2 buttonSize) {
    // Medium is 96 high, and 96 * 0.39 = 37.44 gives a caption of size 37.
    return Style::Body.Sized(std::round(buttonSize.y * CaptionShare));
}

}  // namespace

RectTransform& AddTouchArea(SceneObject& parent, std::string name, Vec2 size, AudioClip sound) {
    RectTransform& area = AddElement(parent, std::move(name)).SetSize(size);
    // TouchFeedback pads the element's graphic, so the hit area goes on before it.
    area.Add<HitArea>();
    area.Add<TouchFeedback>(sound);
    return area;
}

// Sits with the selectable but works on a separate target, so the hit area on the root does not
// shrink with the picture.
SelectablePressRelease& AddPressEffect(Selectable& selectable, SceneObject& target) {
    auto& press = selectable.Object().Add<SelectablePressRelease>();
    press.target = target;
    return press;
}

ButtonFace AddButtonFace(Selectable& selectable, Tone tone) {
    SceneObject& object = selectable.Object();
    auto& face = AddElement(object, "Face").Fill().Add<Image>();
    auto& content = AddElement(face.Object(), "Content").Fill(ContentInsets).Add<CanvasGroup>();
    return {AddPressEffect(selectable, face.Object()), object.Add<ButtonLook>(face, content, tone),
            content.Transform()};
}

TextButton AddButton(SceneObject& parent, std::string name, const std::string& key, Tone tone, Vec2 size) {
    Button& button = AddButtonRoot(parent, std::move(name), size);
    const ButtonFace face = AddButtonFace(button, tone);
    Label& label = AddLabel(face.content, "Label", CaptionStyle(size), key);
    label.Transform().Fill();
    return {PartsOf(button, face), face.look, label};
}

IconButton AddIconButton(SceneObject& parent, std::string name, Sprite icon, Tone tone, float size) {
    Button& button = AddButtonRoot(parent, std::move(name), Vec2(size));
    const ButtonFace face = AddButtonFace(button, tone);
    return {PartsOf(button, face), face.look, AddIcon(face.content, "Icon", size * LoneIconShare, icon)};
}

IconTextButton AddIconTextButton(SceneObject& parent, std::string name, Sprite icon, const std::string& key, Tone tone,
                                 Vec2 size) {
    Button& button = AddButtonRoot(parent, std::move(name), size);
    const ButtonFace face = AddButtonFace(button, tone);
    face.content.Add<RowLayout>(Gap::Small);
    Image& picture = AddIcon(face.content, "Icon", size.y * SideIconShare, icon);
    Label& label = AddSnugLabel(face.content, "Label", CaptionStyle(size), key);
    // What the icon and the gap leave for the caption. At Medium the content is 264 - 32 = 232
    // wide and the icon 96 * 0.56 = 53.76, so 178.24 less the gap remains. It is worked out once,
    // from the size at this moment.
    label.Object().Get<SizeToContent>().maxWidth = face.content.Width() - picture.Transform().Width() - Gap::Small;
    return {{PartsOf(button, face), face.look, label}, picture};
}

ButtonParts AddBareButton(SceneObject& parent, std::string name, Vec2 size, Sprite picture) {
    Button& button = AddButtonRoot(parent, std::move(name), size);
    RectTransform& face = AddElement(button.Object(), "Face").Fill();
    // With no sprite the face is just a container. A bare button also gets no ButtonLook, so it
    // does not turn grey when disabled.
    if (picture) face.Add<Image>(picture);
    return {button.Transform(), button, AddPressEffect(button, face), face};
}

}  // namespace quenvald::kit
