/*
 * Picks a button's face sprite and content alpha from its tone and its selectable's interactable
 * setting.
 */
#include "platform/kit/button_look.h"

#include "platform/ui/canvas.h"

namespace quenvald::kit {
namespace {

constexpr float FadedAlpha = 0.7f;

}  // namespace

ButtonLook::ButtonLook(Image& face, CanvasGroup& content, Tone tone) : _face(&face), _content(&content), _tone(tone) {}

void ButtonLook::SetTone(Tone tone) {
    _tone = tone;
    Show();
}

// The selectable must already be on the object. The event tells of changes, so the first look is
// shown by hand.
void ButtonLook::Attached() {
    Object().Get<Selectable>().onInteractableChanged.Subscribe(*this, &ButtonLook::Show);
    Show();
}

void ButtonLook::Show() {
    const Tone tone = Object().Get<Selectable>().Interactable() ? _tone : Tone::Grey;
    _face->sprite = ButtonSprite(tone);
    // A button given the grey tone fades too, even while interactable.
    _content->alpha = tone == Tone::Grey ? FadedAlpha : 1;
}

}  // namespace quenvald::kit
