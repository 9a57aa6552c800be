/*
 * Builds the celebration pop-up in code and wires its parts into the sequence that animates them
 * and the controller that opens and closes it. The sequence is created first, because the helpers
 * fill in its pointers and the effects keep a reference to it. Everything hangs under one root,
 * which starts inactive and carries the group that fades the whole show in. The returned
 * controller still needs its Construct, which subscribes to the details and the button set here.
 */
#include "screens/gear_celebration/gear_celebration_layout.h"

#include "framework/sound/feedback.h"
#include "platform/kit/kit.h"
#include "run/screens/view_root.h"
#include "screens/gear_celebration/gear_celebration_controller.h"
#include "screens/gear_celebration/merge_effects.h"
#include "screens/gear_widgets/gear_widget_layouts.h"

namespace quenvald {
namespace {

constexpr Color SkyTop = Color::Rgb(0x1a1133);
constexpr Color SkyBottom = Color::Rgb(0x43307e);
constexpr Vec2 ItemPlace{0, 70};
constexpr float ItemSize = 280;
constexpr float GlowSize = 760;
constexpr Vec2 TagSize{380, 72};
constexpr float TagRim = 8;

// The effects and the glow are added before the gear so that they lie behind it. All three share
// one centre, and the glow, at 760 against 280, shows well beyond the item.
void AddItem(GearCelebrationSequence& show, SceneObject& root) {
    RectTransform& place = AddElement(root, "Item").PlaceCentre(Anchor::Centre, ItemPlace, Vec2(ItemSize));
    AddElement(place, "Effects").Add<MergeEffects>(show);
    show.gearGlow = &kit::AddIcon(place, "Glow", GlowSize, "fx/glow");

    GearContainer& gear = AddGearContainer(place, "Gear", ItemSize);
    show.gearContainer = &gear.Object();
    show.rarityFrame = gear.outline;
    show.gearIcon = gear.icon;
    // Both images get the flash effect at factor 0, which leaves them as they are until the
    // sequence raises it to 1.
    for (Image* image : {gear.outline, gear.icon}) {
        image->effect = ColorEffect::Flash;
        image->effectFactor = 0;
    }
}

// The rarity's tag, which the meter grows over. The count grows with the meter, so it never lies over the name.
void AddTag(GearCelebrationSequence& show, SceneObject& root) {
    RectTransform& tag = AddElement(root, "Rarity").PlaceCentre(Anchor::Centre, {0, -250}, TagSize);
    show.rarityBacker = &tag.Add<Image>(Sprite("rarity/tag"));
    // The tag wears the old rarity's colour at first and turns to this one once the meter has
    // covered the name.
    show.rarityBackerDefaultColor = kit::Palette::Violet;
    show.rarityText = &kit::AddLabel(tag, "Name", kit::Style::Title.Sized(42));
    show.rarityText->Transform().Fill();

    // The inset of 8 leaves the tag visible as a frame around the meter.
    show.meter = &AddElement(tag, "Meter").Fill(Insets::All(TagRim)).Add<Image>(kit::FillSprite(kit::Tone::Gold));
    show.meter->fillMethod = FillMethod::FromLeft;
    show.quantityText = &kit::AddLabel(show.meter->Object(), "Count", kit::Style::Body.Sized(38));
    show.quantityText->Transform().Fill();
}

void SetPace(GearCelebrationSequence& show) {
    // Overshoots to 1.1 at 70% of the time and settles at 1. The hint to continue uses the same
    // curve.
    show.meterScaleEase = {{0, 0}, {0.7f, 1.1f}, {1, 1}};
    // Merges come by the dozen, so the show gets on with it.
    show.meterVisibleDelay = 0.35f;
    // One copy takes 0.16 + 0.22 = 0.38 seconds, where the defaults would take 0.5. Three copies
    // are done in 1.14 seconds.
    show.delayBetweenSteps = 0.16f;
    show.meterCountdownDuration = 0.22f;
    show.meterRevealAudio = "ui/meter_reveal";
    show.meterStepAudio = "ui/meter_step";
    show.upgradeCompleteAudio = "ui/merge_complete";
    // The sequence plays its own sounds at these two moments, so the bindings add the haptics.
    BindFeedback(show.onCopyMerged, {}, HapticPattern::Selection);
    BindFeedback(show.onFlash, {}, HapticPattern::Success);
}

}  // namespace

GearCelebrationController& AddGearCelebration(SceneObject& canvas, EquipmentStatsController& details) {
    SceneObject& root = kit::AddScrim(canvas, "GearCelebration");
    root.SetActive(false);
    root.Get<Image>().color = SkyTop;
    root.Get<Image>().bottomColor = SkyBottom;
    AddElement(root, "Stars").Place(Anchor::Top, {0, -90}, {720, 520}).Add<Image>(Sprite("ui/stars"));

    auto& show = root.Add<GearCelebrationSequence>();
    show.canvasGroup = &root.Add<CanvasGroup>();
    AddItem(show, root);
    show.itemNameText = &kit::AddLabel(root, "ItemName", kit::Style::Display.Sized(56));
    show.itemNameText->Transform().PlaceCentre(Anchor::Centre, {0, -150}, {660, 80});
    AddTag(show, root);
    SetPace(show);

    RectTransform& hint = AddElement(root, "Hint").PlaceCentre(Anchor::Centre, {0, -440}, {520, 60});
    show.tapToContinueText = &hint.Object();
    // One button serves both: the sequence keeps it disabled until the show is over, and the
    // controller hides the view on its click.
    show.continueButton = &AddTapToContinue(root, hint, "Continue");

    auto& view = root.Add<GearCelebrationController>();
    view.equipmentStatController = &details;
    view.gearCelebSequence = &show;
    view.continueButton = show.continueButton;
    return view;
}

}  // namespace quenvald
