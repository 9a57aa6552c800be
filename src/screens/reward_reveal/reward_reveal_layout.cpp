/*
 * Builds the reveal's screen in code and fills in the controller's public fields. AddRewardReveal
 * creates a covering canvas, then the sky, the chest's places, the prompt, the list and the
 * buttons, and returns the controller, which still needs its Construct call before it is shown.
 * BuildLine does not run at that time: it is stored as the recipe for a line and runs when the
 * controller instantiates one.
 */
#include "screens/reward_reveal/reward_reveal_layout.h"

#include "platform/audio/audio_source.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "platform/ui/canvas.h"
#include "screens/reward_reveal/chest_model_data.h"
#include "screens/reward_reveal/chest_opening_line_ui.h"

namespace quenvald {
namespace {

// Just over the currency bar, whose counters would give the rewards away.
constexpr int SortOrder = static_cast<int>(kit::Layer::System) + 1;
constexpr Color NightTop = Color::Rgb(0x1a1136);
constexpr Color NightBottom = Color::Rgb(0x4a2f8f);

// Places count from the middle of the screen, and fit the shortest one.
constexpr Vec2 ClosedChestPlace{0, 20};
// The chest rises by 310 to make room for the list. Its 400-unit canvas then reaches down to 130,
// just above the list's top edge at 120.
constexpr Vec2 OpenChestPlace{0, 330};
constexpr Vec2 PromptPlace{0, -280};
constexpr Vec2 ListPlace{0, -170};
constexpr Vec2 ListSize{640, 580};
// The list is 580 high around -170 and so ends at -460, which leaves 80 units down to this point.
constexpr Vec2 CollectPlace{0, -540};

constexpr Vec2 LineSize{600, 128};
constexpr float FrameSize = 104;
// Smaller than the frame by 20, so the frame stays visible around the icon.
constexpr float LineIconSize = 84;
// The colour that lines without a rarity settle on after their flash.
constexpr Color BackerTint = White.WithAlpha(0.08f);

void BuildLine(SceneObject& root) {
    root.Add<RectTransform>().SetSize(LineSize);
    root.Add<Image>(Sprite("ui/panel"));
    root.Add<kit::PopIn>();

    // DropLine uses each of these parts without a null check, so all of them have to be set here.
    auto& line = root.Add<ChestOpeningLineUI>();
    line.backer = &AddElement(root, "Backer").Fill(Insets::All(5)).Add<Image>(Sprite("ui/plate"), BackerTint);

    RectTransform& slot = AddElement(root, "Item").Place(Anchor::Left, {14, 0}, Vec2(FrameSize));
    line.rarityFrame = &kit::AddIcon(slot, "Frame", FrameSize);
    line.gearIcon = &kit::AddIcon(slot, "Icon", LineIconSize);

    // The slot ends at 14 + 104 = 118 and the texts begin at 104 + 34 = 138, a gap of 20.
    RectTransform& texts = AddElement(root, "Texts").Fill({.left = FrameSize + 34, .right = kit::Gap::Large});
    texts.Add<ColumnLayout>(0.0f, Anchor::Left);
    line.rewardText = &kit::AddLabel(texts, "Reward", kit::Style::Body.Sized(34).Left());
    line.rarityText = &kit::AddLabel(texts, "Rarity", kit::Style::Small.Sized(28).Left());
}

void AddNightSky(RectTransform& root) {
    auto& sky = root.Add<Image>(NightTop);
    sky.bottomColor = NightBottom;
    // Keeps taps that miss the buttons from passing through to whatever lies below the screen.
    sky.takesTaps = true;
    AddElement(root, "Stars").Place(Anchor::Top, {0, -40}, {720, 520}).Add<Image>(Sprite("ui/stars"));
}

void AddRewardList(SceneObject& root, ChestOpeningController& view) {
    RectTransform& content = AddElement(root, "Rewards").PlaceCentre(Anchor::Centre, ListPlace, ListSize);
    view.contentCanvasGroup = &content.Add<CanvasGroup>();
    // Lines go into the list's content element, so Reset can empty it without taking the list
    // itself apart.
    view.rewardListContainer = &kit::AddList(content, "List", Axis::Vertical, 12).Content();
    view.rewardLineTemplate = {"RewardLine", BuildLine};
}

void AddButtons(SceneObject& root, ChestOpeningController& view) {
    // An undecorated button stretched over the whole screen, so a tap anywhere opens the chest.
    // The controller deactivates its root after the first tap.
    const kit::ButtonParts open = kit::AddBareButton(root, "OpenChest", {});
    open.root.Fill();
    open.button.onClick.Subscribe(view, &ChestOpeningController::OnScreenTap);
    view.fullscreenButton = &open.root.Object();

    const kit::TextButton collect =
        kit::AddButton(root, "Collect", "UI_Reveal_Collect", kit::Tone::Gold, kit::ButtonSize::Large);
    collect.root.SetAnchoredPosition(CollectPlace).Add<kit::PopIn>();
    collect.button.onClick.Subscribe(view, &ChestOpeningController::OnExitButtonTap);
    // Reuses a group that the button may already carry; the controller switches blocksTaps on this
    // one.
    view.exitButton = &collect.root.Object().FindOrAdd<CanvasGroup>();
}

}  // namespace

ChestOpeningController& AddRewardReveal(SceneObject& canvas, const DatabaseConfig& catalog) {
    RectTransform& root = AddElement(canvas, "RewardReveal").Fill();
    // Deactivated before the parts are added, so the screen stays hidden while it is built.
    root.Object().SetActive(false);
    root.Add<Canvas>(SortOrder);
    root.Add<Raycaster>();
    AddNightSky(root);

    auto& view = root.Add<ChestOpeningController>();
    // The two targets are empty markers of which only the position is read.
    view.chestStartPositionTarget = &AddElement(root, "ChestStart").SetAnchoredPosition(ClosedChestPlace);
    view.chestEndPositionTarget = &AddElement(root, "ChestEnd").SetAnchoredPosition(OpenChestPlace);
    view.chestVisualParent = &AddElement(root, "Chest");
    view.defaultChestTemplate = &GiftModel(catalog);

    view.tapToOpenText = &kit::AddLabel(root, "Prompt", kit::Style::Title, "UI_Reveal_Tap_To_Open");
    view.tapToOpenText->Transform().SetAnchoredPosition(PromptPlace);
    AddRewardList(root, view);
    AddButtons(root, view);

    view.audioSource = &root.Add<AudioSource>();
    // The lock rattles first. The model has its own sound for the moment when the lid gives way.
    view.SFX_OpenChest = "ui/chest_shake";
    view.SFX_RewardSimple = "ui/reward_simple";
    view.SFX_RewardGood = "ui/reward_good";
    view.SFX_Whoosh = "ui/whoosh";
    return view;
}

}  // namespace quenvald
