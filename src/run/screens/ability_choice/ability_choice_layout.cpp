/*
 * Lays out the view in which an ability is chosen from three cards, with buttons below for a
 * reroll and for the details. The helpers build the elements and fill in the pointers of the
 * controllers they add, which lets those change the icons and texts later. Slots ties the parts
 * together: the cards, the tracks of the deal animation and the number of tooltip lines all come
 * from it.
 */
#include "framework/sound/feedback.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "run/screens/ability_choice/ability_items.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

// Three cards of 226 take 678 of this, which leaves 22 for the two gaps between them.
constexpr float ColumnWidth = 700;
constexpr Vec2 CardSize{226, 520};
constexpr float CardIconSize = 144;
// A centre 106 below the card's top puts the icon of 144 between 34 and 178, so 16 stay clear
// above the name.
constexpr float CardIconY = -106;
constexpr float NameTop = 194;
constexpr float NameHeight = 80;
constexpr float DealInterval = 0.08f;
constexpr Vec2 RerollSize{320, 96};

struct Slot {
    const char* name;
    kit::Tone tone;
};

// Each name is both the card's object name and the path of its animation tracks, so the names have
// to differ from one another.
constexpr Slot Slots[] = {
    {"Ability1", kit::Tone::Blue}, {"Ability2", kit::Tone::Violet}, {"Ability3", kit::Tone::Green}};

Label& AddFittedText(SceneObject& parent, std::string name, kit::LabelStyle style) {
    Label& label = kit::AddLabel(parent, std::move(name), style);
    // Lets a long translation break into lines instead of running past its box.
    label.style.wrap = true;
    return label;
}

AbilitySelectorItemController& AddCard(SceneObject& row, const Slot& slot) {
    const kit::ButtonParts card = kit::AddBareButton(row, slot.name, CardSize, kit::CardSprite(slot.tone));
    // The deal animation fades the card through this group's alpha, so it has to sit on the object
    // that the slot names.
    card.root.Add<CanvasGroup>();

    RectTransform& medal = AddElement(card.content, "Medal").PlaceCentre(Anchor::Top, {0, CardIconY}, Vec2(0));
    kit::AddRays(medal, "Rays", CardSize.x - kit::Gap::Medium, White.WithAlpha(0.8f));

    auto& face = card.root.Add<AbilityInfoItem>();
    face.icon = &kit::AddIcon(medal, "Icon", CardIconSize);
    face.nameText = &AddFittedText(card.content, "Name", kit::Style::Body.Sized(32));
    face.nameText->Transform().DockTop(NameHeight, {.left = 12, .top = NameTop, .right = 12});
    RectTransform& well = kit::AddWell(card.content, "Well");
    // The top comes to 278. If the content is as tall as the card's 520, 222 are left for the
    // well.
    well.Fill({.left = 12, .top = NameTop + NameHeight + 4, .right = 12, .bottom = 20});
    face.descriptionText = &AddFittedText(well, "Description", kit::Style::Small.Sized(25));
    face.descriptionText->Transform().Fill(Insets::All(10));

    auto& item = card.root.Add<AbilitySelectorItemController>();
    item.abilityButton = &card.button;
    item.face = &face;
    return item;
}

Animations MakeDeal() {
    AnimationClip deal("Deal");
    float start = 0;
    for (const Slot& slot : Slots) {
        // The cards start at 0, 0.08 and 0.16 seconds, and each takes 0.3, so the last one settles
        // at 0.46.
        deal.Scale(slot.name, {{start, 0.7f}, {start + 0.18f, 1.06f}, {start + 0.3f, 1}})
            .Turn(slot.name, {{start, 8}, {start + 0.3f, 0}})
            .Set<&CanvasGroup::alpha>(slot.name, {{start, 0.0f}, {start + 0.12f, 1.0f}});
        start += DealInterval;
    }
    return MakeAnimations({.clips = {deal}});
}

AbilityInfoItem& AddTooltipLine(SceneObject& panel) {
    RectTransform& line = kit::AsRow(kit::FillWidth(kit::AddWell(panel, "Line", {0, 158})));
    auto& item = line.Add<AbilityInfoItem>();
    item.icon = &kit::AddIcon(line, "Icon", 112);
    RectTransform& texts = kit::FillWidth(AddElement(line, "Texts").SetHeight(146));
    item.nameText = &kit::AddLabel(texts, "Name", kit::Style::Heading.Left());
    item.nameText->Transform().DockTop(48);
    item.descriptionText = &AddFittedText(texts, "Description", kit::Style::Body.Left());
    // The name takes 48 of the 146, which leaves 98 for the description.
    item.descriptionText->Transform().Fill({.top = 48});
    return item;
}

AbilitySelectorTooltip& AddTooltip(SceneObject& cards, SceneObject& buttons) {
    // Being a child of the cards' row, the panel can fill it and so cover the cards, and the
    // negative inset makes it reach a little past them.
    RectTransform& panel = kit::Overlay(kit::AddPanel(cards, "AbilityDetails")).Fill(Insets::Symmetric(0, -6));
    panel.Add<ColumnLayout>(kit::Gap::Small, Anchor::Centre, Insets::All(kit::Gap::Medium));
    panel.Add<kit::PopIn>("ui/popup_open");

    const kit::IconButton info = kit::AddIconButton(buttons, "AbilityInfo", "icons/question", kit::Tone::Violet);
    auto& tooltip = info.root.Add<AbilitySelectorTooltip>();
    tooltip.tooltipButton = &info.press;
    tooltip.panel = &panel.Object();
    // One line for each slot, so that every card can have its details shown.
    while (tooltip.abilityInfoItems.size() < std::size(Slots)) {
        tooltip.abilityInfoItems.push_back(&AddTooltipLine(panel));
    }
    return tooltip;
}

}  // namespace

AbilitySelectorController& BuildAbilityChoice(SceneObject& canvas) {
    // Made on the first call and shared by every later one, as nothing in it depends on the
    // canvas.
    static const Animations deal = MakeDeal();

    SceneObject& root = AddDimmedViewRoot(canvas, "AbilityChoice");
    auto& view = root.Add<AbilitySelectorController>();
    RectTransform& column = AddCentreColumn(root, kit::Gap::Large, ColumnWidth).SetAnchoredPosition({0, 30});
    kit::AddRibbon(column, "Ribbon", "UI_Run_Choose_Ability", 620);

    RectTransform& cards = AddElement(column, "Cards").SetSize({ColumnWidth, CardSize.y});
    cards.Add<RowLayout>(kit::Gap::Small);
    // The clip finds the cards by name below this object, so the animator belongs on their parent.
    // Unscaled time lets the deal play even while the game is slowed or stopped.
    cards.Add<Animator>(deal).unscaledTime = true;
    for (const Slot& slot : Slots) {
        view.abilitySelectorItems.push_back(&AddCard(cards, slot));
    }

    RectTransform& buttons = kit::AddRow(column, "Buttons", kit::Gap::Large);
    const kit::IconTextButton reroll =
        kit::AddIconTextButton(buttons, "Reroll", "icons/video", "UI_Run_Reroll", kit::Tone::Blue, RerollSize);
    view.abilityFreeRerollContainer = &reroll.root.Object();
    view.abilityFreeRerollButton = &reroll.button;
    view.abilitySelectorTooltip = &AddTooltip(cards, buttons);

    BindFeedback(view.onShow, "run/ability_offer");
    // Bound to the view's signal and not to each card, so one binding serves all three.
    BindFeedback(view.OnAbilitySelected, "run/ability_pick", HapticPattern::Success);
    return view;
}

}  // namespace quenvald
