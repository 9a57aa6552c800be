/*
 * Builds the gear details pop-up from top to bottom and wires each widget into an
 * EquipmentStatsController on its root. The helpers each add one band of the body: showcase,
 * stats, copies and buttons, and the order of the calls is the order on screen. The stat lines
 * themselves are not built here: the view gets templates and text formats, from which it makes
 * lines later. The touch area behind the frame and the blocker in front of it depend on their
 * order among the root's children.
 */
#include "screens/gear_details/gear_details_layout.h"

#include "framework/localization/localization_manager.h"
#include "framework/sound/feedback.h"
#include "framework/utilities/rect_transform_extensions.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/views/price_layouts.h"
#include "screens/gear_details/equipment_stats_controller.h"
#include "screens/gear_details/gear_stat_lines.h"
#include "screens/gear_widgets/gear_widget_layouts.h"
#include "screens/gear_widgets/rarity_stack_controller.h"

namespace quenvald {
namespace {

constexpr float Width = 660;
constexpr float ShowcaseHeight = 236;
constexpr float FrameSize = 190;
// The centre of the frame. At a size of 190 it spans 75 to 265 from the left edge. Centred upright
// it would have (236 - 190) / 2 = 23 to spare on both sides, so a shift of 20 still keeps it
// inside the showcase.
constexpr Vec2 FramePlace{170, 20};
constexpr Vec2 RarityTagSize{210, 46};
constexpr Vec2 LadderSize{220, 230};
constexpr float TypeMarkSize = 60;
constexpr Vec2 CopiesSize{420, 44};
// Shared by Equip and Remove. One of them beside Merge takes 230 + 334 = 564 of the 660 in Width;
// all three would need 794 before any gaps.
constexpr Vec2 WearSize{230, 104};
constexpr Vec2 MergeSize{334, 104};

// Follows an attribute's sentence. The plus sign is part of the format, so the gain passed in must
// be a bare number such as "5%".
constexpr char GainFormat[] = "<color=#9cea55>(+{0})</color>";
constexpr char ValueAndGainFormat[] = "{0} <color=#9cea55>(+{1})</color>";
// Colours a whole sentence, for an attribute that only the preview has.
constexpr char ComingAttributeFormat[] = "<color=#9cea55>{0}</color>";

void BuildBaseStatLine(SceneObject& root) {
    kit::AsRow(kit::FillWidth(root.FindOrAdd<RectTransform>().SetHeight(50)), 12, {});
    auto& line = root.Add<GearBaseStatInfoController>();
    line.iconImage = &kit::AddIcon(root, "Icon", kit::IconSize::Small);
    line.infoText = &kit::AddLabel(root, "Name", kit::Style::Body.Left());
    // The arrows are kept as objects, not images, because SetStatWorth switches them on and off
    // whole.
    line.upIcon = &kit::AddIcon(root, "Better", 36, "icons/up").Object();
    line.downIcon = &kit::AddIcon(root, "Worse", 36, "icons/down").Object();
    line.statText = &kit::AddSnugLabel(root, "Value", kit::Style::Body.Sized(34));
    // Replaces the controller's plain default, so a value of 12 with a gain of 3 reads "12 (+3)"
    // with the gain in green. Lines without a gain keep using standardText.
    line.upgradeText = ValueAndGainFormat;
}

void BuildAttributeLine(SceneObject& root) {
    kit::AsRow(kit::FillWidth(root.FindOrAdd<RectTransform>().SetHeight(38)), 21, {.left = 9});
    kit::AddIcon(root, "Bullet", 26, "icons/star");
    root.Add<StatModifierEntryController>().statEntryText =
        &kit::AddLabel(root, "Text", kit::Style::Note.Sized(26).Left());
}

// Both parts are returned because the callers differ: the plain mark needs only its icon, the
// equipped one also its card, to be shown and hidden.
struct TypeMark {
    Image& card;
    Image& icon;
};

// On the frame's upper left corner.
TypeMark AddTypeMark(SceneObject& frame, std::string name, kit::Tone tone) {
    RectTransform& mark = kit::AddCard(frame, std::move(name), tone);
    auto& card = mark.PlaceCentre(Anchor::TopLeft, {6, -14}, Vec2(TypeMarkSize)).Object().Get<Image>();
    card.borderScale = 0.6f;
    return {card, kit::AddIcon(mark, "Icon", kit::IconSize::Small)};
}

void AddShowcase(EquipmentStatsController& view, SceneObject& body) {
    RectTransform& showcase = kit::FillWidth(AddElement(body, "Showcase").SetHeight(ShowcaseHeight));
    view.gearSlot = &AddGearContainer(showcase, "Gear", FrameSize);
    // The marks and the rarity tag are made children of the frame, so they keep to its edges if it
    // is moved.
    RectTransform& frame = view.gearSlot->Transform().PlaceCentre(Anchor::Left, FramePlace, Vec2(FrameSize));
    view.gearTypeIcon = &AddTypeMark(frame, "Type", kit::Tone::Plain).icon;

    // Has the same place and size as the plain mark, and is added after it so as to cover it while
    // shown.
    const TypeMark equipped = AddTypeMark(frame, "EquippedFlag", kit::Tone::Green);
    view.equippedFlag = &equipped.card;
    view.equippedGearTypeIcon = &equipped.icon;
    equipped.card.Object().Add<kit::PopIn>();

    RectTransform& tag = AddElement(frame, "Rarity").PlaceCentre(Anchor::Bottom, {0, -16}, RarityTagSize);
    view.rarityImage = &tag.Add<Image>(Sprite("rarity/tag"));
    view.rarityText = &kit::AddLabel(tag, "Name", kit::Style::Body.Sized(28));
    view.rarityText->Transform().Fill();

    view.rarityStack = &AddRarityStack(showcase, "Ladder", LadderSize);
    view.rarityStack->Transform().Place(Anchor::Right, {-kit::Gap::Medium, 0}, LadderSize);
}

void AddStats(EquipmentStatsController& view, SceneObject& body) {
    RectTransform& well = kit::AsColumn(kit::FillWidth(kit::AddWell(body, "Stats")), 0, Insets::Symmetric(24, 14));
    view.baseStatContent = &kit::AddColumn(well, "BaseStats", 0).Object();
    view.statModifierContainer = &kit::AddColumn(well, "Attributes", 0).Object();
    // Templates pair a child's name with the function that builds it. WriteLines makes a fresh
    // line from them for each stat, after removing the old ones.
    view.statInfoControllerTemplate = {"BaseStat", BuildBaseStatLine};
    view.statModifierModifierEntryTemplate = {"Attribute", BuildAttributeLine};
    view.statUpgradeValueText = GainFormat;
    view.statUpgradeText = ComingAttributeFormat;
}

void AddCopies(EquipmentStatsController& view, SceneObject& body, const LocalizationManager& localizer) {
    view.gearProgressBar = &AddGearProgressBar(body, "Copies", CopiesSize);
    // This text is the format for the count, not a caption: SetProgress reads it on its first call
    // and keeps it. It must therefore be set before then, and takes the place of the bar's default
    // "{0}/{1}".
    view.gearProgressBar->progressText->SetText(localizer.GetTranslation("UI_Gear_Copies"));
    view.maxedOutText = &kit::AddLabel(body, "MaxedOut", kit::Style::Heading.Sized(32), "UI_Gear_Maxed_Out").Object();
}

void AddButtons(EquipmentStatsController& view, SceneObject& body) {
    RectTransform& row = kit::AddRow(body, "Buttons");
    view.equipButton = &kit::AddButton(row, "Equip", "UI_Gear_Equip", kit::Tone::Gold, WearSize).button;
    BindFeedback(view.equipButton->onClick, "ui/equip", HapticPattern::Selection);

    const kit::TextButton remove = kit::AddButton(row, "Remove", "UI_Gear_Remove", kit::Tone::Blue, WearSize);
    view.unEquipButton = &remove.button;
    view.removeLabel = &remove.label.Object();
    // A second label within the Remove button. The view holds both labels as objects, so that
    // either can be shown without the other.
    Label& equipped = kit::AddLabel(remove.content, "Equipped", kit::Style::Heading, "UI_Gear_Equipped");
    view.equippedLabel = &equipped.Transform().Fill().Object();
    view.equippedLabel->Add<kit::PopIn>();

    view.upgradeButton = &AddPriceButton(row, "Merge", kit::Tone::Green, MergeSize, "UI_Gear_Merge");
    // Bound to the success signal and not to the button's click, so a press alone does not play
    // this sound.
    BindFeedback(view.onUpgradeSuccess, "ui/purchase");
}

}  // namespace

EquipmentStatsController& AddGearDetailsPopUp(SceneObject& canvas, const LocalizationManager& localizer) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "GearDetails", "UI_Gear_Details_Title", Width);
    RectTransformExtensions::BringToFront(popUp.root, static_cast<int>(kit::Layer::Explained));
    auto& view = popUp.root.Add<EquipmentStatsController>();
    view.closeButton = &popUp.close;
    // Fills the whole root, to catch taps outside the frame.
    view.overlayButton = &kit::AddTouchArea(popUp.root, "Outside", {}).Fill().Add<Button>();
    // Moves the touch area behind its siblings; in front it would cover the frame and take the
    // taps meant for its buttons.
    view.overlayButton->Object().SetSiblingIndex(0);
    // Without this, a tap on a bare spot of the frame would fall through to the touch area behind
    // it.
    popUp.frame.Object().Get<Image>().takesTaps = true;

    SceneObject& body = popUp.body;
    body.Get<ColumnLayout>().spacing = 14;
    view.titleText = &kit::AddLabel(body, "Name", kit::Style::Title.Sized(42));
    AddShowcase(view, body);
    view.descriptionText = &kit::AddParagraph(body, "Description", kit::Style::Note.Sized(26));
    AddStats(view, body);
    AddCopies(view, body, localizer);
    AddButtons(view, body);

    // Added last so that it lies over everything else; while active, its hit area keeps taps from
    // the widgets below.
    view.blocker = &AddElement(popUp.root, "Blocker").Fill().Add<HitArea>().Object();
    return view;
}

}  // namespace quenvald
