/*
 * Builds an AdButton from an icon-and-caption button and a red count badge at its top right
 * corner.
 */
#include "framework/ads/ad_button_layout.h"

#include "platform/kit/containers.h"

namespace quenvald {

AdButton& AddAdButton(SceneObject& parent, std::string name, const std::string& key, Vec2 size, kit::Tone tone) {
    const kit::IconTextButton parts = kit::AddIconTextButton(parent, std::move(name), "icons/video", key, tone, size);

    RectTransform& count = kit::AddCard(parts.root, "Count", kit::Tone::Red);
    // The badge starts inactive, so a button whose SetCount is never called shows none.
    count.PlaceCentre(Anchor::TopRight, {-10, -6}, {48, 48}).Object().SetActive(false);
    Label& countText = kit::AddLabel(count, "Number", kit::Style::Small.Sized(26));
    countText.Transform().Fill();

    auto& adButton = parts.root.Add<AdButton>();
    // AdButton::Created dereferences this pointer, so it has to be set before that runs.
    adButton.button = &parts.button;
    adButton.countContainer = &count.Object();
    adButton.countText = &countText;
    return adButton;
}

}  // namespace quenvald
