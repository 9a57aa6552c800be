/*
 * Builds switches, sliders and tabs on the touch areas and press effects shared with buttons. The
 * selectable sits on the touch area, with its pictures as children. A switch's look reads its
 * toggle every frame, a slider is given its fill and handle, and a tab repaints when its toggle
 * reports a shown state.
 */
#include "platform/kit/controls.h"

#include "platform/kit/containers.h"
#include "platform/kit/meters.h"
#include "platform/kit/pictures.h"
#include "platform/time/time.h"

namespace quenvald::kit {
namespace {

constexpr Vec2 SwitchSize{128, 68};
constexpr float KnobSize = 64;
constexpr float SliderTrackHeight = 36;

// Slides a switch's knob and fades its green in and out. A switch that has just appeared is in its place at once.
class SwitchLook final : public Component {
public:
    SwitchLook(const Toggle& toggle, Image& onTrack, RectTransform& knob)
        : _toggle(&toggle), _onTrack(&onTrack), _knob(&knob) {}

    // Forgetting the position makes the next LateUpdate start at the wanted end, with no slide.
    void Enabled() override { _position.reset(); }

    void LateUpdate() override {
        const float wanted = _toggle->IsOn() ? 1 : 0;
        // Covers a share of the remaining way: 20 / 60, or a third, in a frame of 1/60 second.
        // Unscaled time keeps it independent of the game's time scale.
        _position = Lerp(_position.value_or(wanted), wanted, Response * Time::UnscaledDeltaTime());
        _onTrack->SetAlpha(*_position);
        // Travel is 128 - 68 = 60, so the knob goes from -30 when off to 30 when on.
        _knob->SetAnchoredPosition({(*_position - 0.5f) * Travel, 0});
    }

private:
    static constexpr float Travel = SwitchSize.x - SwitchSize.y;
    // How quickly the knob closes in, per second.
    static constexpr float Response = 20;

    const Toggle* _toggle;
    Image* _onTrack;
    RectTransform* _knob;
    std::optional<float> _position;
};

RectTransform& AddKnob(SceneObject& parent) {
    return AddIcon(parent, "Knob", KnobSize, "ui/knob").Transform();
}

}  // namespace

Toggle& AddSwitch(SceneObject& parent, std::string name) {
    auto& toggle = AddTouchArea(parent, std::move(name), SwitchSize, "ui/toggle").Add<Toggle>();
    RectTransform& face = AddElement(toggle.Object(), "Face").Fill();
    face.Add<Image>(Sprite("ui/switch_off"));
    // Lies over the off track and is faded by SwitchLook, so the off track needs no change.
    auto& onTrack = AddElement(face, "On").Fill().Add<Image>(Sprite("ui/switch_on"));
    face.Add<SwitchLook>(toggle, onTrack, AddKnob(face));
    AddPressEffect(toggle, face);
    return toggle;
}

Toggle& AddSwitchRow(SceneObject& parent, const std::string& name, Sprite icon, const std::string& key) {
    RectTransform& row = AsRow(FillWidth(AddWell(parent, name + "Row", {520, 104})));
    AddIcon(row, "Icon", IconSize::Medium, icon);
    AddLabel(row, "Caption", Style::Body.Sized(34).Left(), key);
    return AddSwitch(row, name);
}

Slider& AddSlider(SceneObject& parent, std::string name, Tone tone, float width) {
    auto& slider = AddTouchArea(parent, std::move(name), {width, KnobSize}).Add<Slider>();
    const Meter bar = AddBar(slider.Object(), "Track", tone, {width, SliderTrackHeight});
    bar.root.Stretch(Anchor::Left, Anchor::Right).SetHeight(SliderTrackHeight);
    // The travel area is inset by half a knob, 32 on each side, so that the knob does not stick
    // out at the ends; a slider 440 wide leaves 376.
    RectTransform& knob = AddKnob(AddElement(slider.Object(), "Travel").Fill(Insets::Symmetric(KnobSize / 2, 0)));
    slider.SetFill(bar.fill);
    slider.SetHandle(knob);
    AddPressEffect(slider, knob).targetScale = {1.15f, 1.15f, 1};
    return slider;
}

ToggleGroup& AddTabs(SceneObject& parent, std::string name, float width) {
    RectTransform& row = AddElement(parent, std::move(name)).SetSize({width, FingerSize});
    row.Add<RowLayout>(12.0f).shareEqually = true;
    return row.Add<ToggleGroup>();
}

Tab AddTab(ToggleGroup& tabs, std::string name, const std::string& key) {
    auto& toggle = AddTouchArea(tabs.Object(), std::move(name), Vec2(FingerSize)).Add<Toggle>();
    const ButtonFace face = AddButtonFace(toggle, Tone::Plain);
    Label& label = AddLabel(face.content, "Label", Style::Body.Tinted(Palette::Lilac), key);
    label.Transform().Fill();
    // Captures the look itself and not face, a local that is gone when the event fires later.
    // Subscribing comes before the steps below, so that a state they show is not missed.
    toggle.onStateShown.Subscribe(label, [&look = face.look, &label](bool chosen) {
        look.SetTone(chosen ? Tone::Blue : Tone::Plain);
        label.color = chosen ? Palette::Cream : Palette::Lilac;
    });
    toggle.SetGroup(&tabs);
    // The group has no active toggle until the first tab turns itself on, so the next ones skip
    // this.
    if (!tabs.ActiveToggle()) toggle.SetOnWithoutNotify(true);
    return {toggle.Transform(), toggle, label};
}

}  // namespace quenvald::kit
