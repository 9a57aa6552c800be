/*
 * Builds the object tree of one season reward cell and wires its controller to its skin. The card
 * holds the picture, the quantity and the state marks, while the info button sits on the root
 * beside the card. The track decides the card's tone and whether there is a pass lock. Claim
 * states reach the marks through the signal connected at the end.
 */
#include "screens/season/season_reward_layout.h"

#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "screens/events/event_look.h"

namespace quenvald {
namespace {

constexpr float IconShare = 0.68f;
constexpr float MarkSize = 52;
constexpr Vec2 ClaimTagSize{112, 42};

SceneObject& AddCollectedMark(SceneObject& face, kit::Tone tone) {
    RectTransform& shade = AddElement(face, "Collected").Fill();
    // The shade uses the same card sprite as the face, so the dark tint keeps to the card's
    // outline.
    shade.Add<Image>(kit::CardSprite(tone), kit::Palette::Ink.WithAlpha(0.62f));
    kit::AddIcon(shade, "Check", kit::IconSize::Medium, "icons/check").Object().Add<kit::PopIn>();
    return shade;
}

SceneObject& AddClaimTag(SceneObject& face) {
    RectTransform& ready = AddElement(face, "ToCollect").Fill();
    AddClaimableRim(ready);
    RectTransform& tag = AddElement(ready, "Tag").PlaceCentre(Anchor::TopRight, {-44, -8}, ClaimTagSize);
    tag.Add<Image>(Sprite(TrackNodeSprite), kit::Palette::Green);
    tag.Add<kit::PopIn>();
    kit::AddLabel(tag, "Label", kit::Style::Small, "UI_Event_Claim").Transform().Fill();
    return ready;
}

SceneObject& AddPassLock(SceneObject& face) {
    Image& lock = kit::AddIcon(face, "NeedsPass", MarkSize, "icons/lock");
    return lock.Transform().PlaceCentre(Anchor::TopRight, {-16, -14}, Vec2(MarkSize));
}

SelectablePressRelease& AddInfoButton(SceneObject& root) {
    const kit::ButtonParts info = kit::AddBareButton(root, "Info", Vec2(kit::IconSize::Small), "icons/info");
    info.root.PlaceCentre(Anchor::TopLeft, {14, -14}, Vec2(kit::IconSize::Small));
    return info.press;
}

}  // namespace

SeasonRewardController& BuildSeasonReward(SceneObject& root, SeasonTrackType track, Vec2 size) {
    root.FindOrAdd<RectTransform>().SetSize(size);
    const kit::Tone tone = track == SeasonTrackType::Free ? kit::Tone::Blue : kit::Tone::Gold;
    const kit::ButtonParts card = kit::AddBareButton(root, "Card", size, kit::CardSprite(tone));

    auto& cell = root.Add<SeasonRewardController>();
    cell.claimButton = &card.button;
    // The glow and the icon scale with the cell's height: in a cell 120 high the icon is 120 *
    // 0.68 = 81.6.
    kit::AddIcon(card.content, "Glow", size.y, "ui/glow").color = White.WithAlpha(0.5f);
    cell.iconImage = &kit::AddIcon(card.content, "Icon", size.y * IconShare);
    cell.iconImage->Transform().SetAnchoredPosition({0, 8});
    cell.quantityText = &kit::AddLabel(card.content, "Quantity", kit::Style::Body.Right());
    cell.quantityText->Transform().DockBottom(42, {.left = 10, .right = 16, .bottom = 12});
    // This text is a format, not something to read. SetQuantity picks it up on its first call, so
    // it must be in place before then. N0 writes a whole number with digit grouping.
    cell.quantityText->SetText("{0:N0}");
    // The label is its own container, so hiding the container for a quantity of 1 hides just the
    // number.
    cell.quantityContainer = &cell.quantityText->Object();
    cell.infoButton = &AddInfoButton(root);

    auto& skin = root.Add<SeasonRewardSkinController>();
    skin.collected = &AddCollectedMark(card.content, tone);
    skin.toCollect = &AddClaimTag(card.content);
    // Free cells leave canCollectIf null, which ShowState allows for.
    if (track == SeasonTrackType::Premium) skin.canCollectIf = &AddPassLock(card.content);
    // SetClaimState does nothing but raise this signal, so without the subscription the marks
    // would not follow the state.
    cell.OnClaimStateChanged.Subscribe(skin, &SeasonRewardSkinController::ShowState);
    return cell;
}

}  // namespace quenvald
