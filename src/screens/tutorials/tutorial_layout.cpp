/*
 * Builds the tutorials' objects and wires them to the menu's controls. AddTutorials makes one set
 * of covers, one hand and one speech box, passes the covers and the hand to the three overlays
 * through Props, and gives the box to the host. The parts start switched off, and the steps show
 * them as needed. The returned host still needs its Construct, which connects the overlays to the
 * speech box and the paged menu, before a lesson can run.
 */
#include "screens/tutorials/tutorial_layout.h"

#include "framework/widgets/ui_menu_tab.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/weapon_data.h"
#include "progression/views/currency_button.h"
#include "screens/character/character_controller.h"
#include "screens/gear_details/equipment_stats_controller.h"
#include "screens/home/home_controller.h"
#include "screens/main_menu/main_menu_views.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/talents/talent_controller.h"
#include "screens/tutorials/character_level_up_tutorial_controller.h"
#include "screens/tutorials/hand_pointer.h"
#include "screens/tutorials/talent_tutorial_controller.h"
#include "screens/tutorials/tutorial_controller.h"
#include "screens/tutorials/upgrade_weapon_tutorial_controller.h"
#include "screens/unlocks/unlock_layout.h"

namespace quenvald {
namespace {

using enum DialogBoxController::Position;

// One above the tutorials' layer, so that the control stands out over the covers. HandOrder is one
// higher again, which keeps the hand and the speech over the control.
constexpr int RaisedOrder = static_cast<int>(kit::Layer::Tutorial) + 1;
constexpr int HandOrder = RaisedOrder + 1;
// Lighter than a pop-up's, since the screen behind is what is being explained.
constexpr Color Dim = kit::Palette::Scrim.WithAlpha(0.6f);

constexpr float HandSize = 140;
// Within the hand's picture.
constexpr Vec2 Fingertip{0.4f, 0.94f};
constexpr float HandTilt = 22;
constexpr float SpeechHeight = 164;
// Higher than the speech box by 16, so the picture stands out beyond it.
constexpr float GuideSize = 180;

// Positive y is up, so the fingertip lands 24 above the middle of the button.
constexpr Vec2 NavOffset{0, 24};
// Below a button's caption.
constexpr Vec2 ButtonOffset{0, -22};

// What the overlays share, since only one runs at a time.
struct Props {
    SceneObject& blocker;
    SceneObject& invisibleBlocker;
    SceneObject& navBlocker;
    HandPointer& hand;
    CanvasGroup& currencyBar;
};

// Makes the dimmed and the invisible covers alike: they differ in colour alone. Each starts
// hidden, and GuidedTutorialController::Enter shows the one that its step names.
SceneObject& AddBlocker(SceneObject& parent, std::string name, Color color) {
    SceneObject& blocker = kit::AddScrim(parent, std::move(name));
    blocker.Get<Image>().color = color;
    blocker.SetActive(false);
    return blocker;
}

SceneObject& AddNavBlocker(SceneObject& canvas, const MenuNavigatorController& bar) {
    SceneObject& blocker = AddBlocker(AddSafeArea(canvas), "NavBlocker", Dim);
    // The bar's height is read once, here, so the bar must have its size before the tutorials are
    // built.
    return blocker.Get<RectTransform>().DockBottom(bar.Object().Get<RectTransform>().Height());
}

HandPointer& AddHand(SceneObject& front) {
    // One tap in a loop of length 1: the picture rises 24 to the target by 0.35, stays pressed at
    // 0.9 of its size until 0.5, then sinks back. The ring grows from the moment of the press and
    // fades from 0.55. First and last keys of the picture match, so that the loop does not jump.
    static const Animations tapping = MakeAnimations(
        {.clips = {AnimationClip("Tap")
                       .Loop()
                       .Move("Picture", {{0, {0, -24}}, {0.35f, {0, 0}}, {0.5f, {0, 0}}, {1, {0, -24}}})
                       .Scale("Picture", {{0, 1}, {0.35f, 0.9f}, {0.5f, 0.9f}, {1, 1}})
                       .Scale("Ripple", {{0, 0}, {0.35f, 0}, {1, 1}})
                       .Multiply<&Image::color>("Ripple", {{0, White}, {0.55f, White}, {1, White.WithAlpha(0)}})}});

    // Without a size the root is a single point, the fingertip, which HandPointer moves to the
    // target.
    RectTransform& root = AddElement(front, "TutorialHand").SetSize(Vec2(0));
    root.Object().SetActive(false);
    auto& hand = root.Add<HandPointer>();
    hand.arm = &AddElement(root, "Arm").Object();

    SceneObject& wrist = AddElement(*hand.arm, "Wrist");
    // The tilt lies below the arm, so that when HandPointer scales the arm by -1 the tilt is
    // mirrored along with the picture. On the arm itself it would keep leaning the same way.
    wrist.SetLocalRotation(HandTilt);
    kit::AddIcon(wrist, "Ripple", 170, "fx/ring").color = kit::Palette::Gold;
    // With the pivot on the fingertip, position 0 puts that point of the picture, 56 from its left
    // and 131.6 from its bottom, on the root. The shrinking of the tap then also closes in on it.
    kit::AddIcon(wrist, "Picture", HandSize, "icons/hand").Transform().SetPivot(Fingertip).SetAnchoredPosition({0, 0});
    wrist.Add<Animator>(tapping);
    return hand;
}

DialogBoxController& AddSpeechBox(SceneObject& front) {
    // The height is fixed here, while DialogBoxController::Show sets the anchors anew for every
    // line.
    RectTransform& root = AddElement(front, "Speech").Stretch(Anchor::Left, Anchor::Right).SetHeight(SpeechHeight);
    root.Object().SetActive(false);
    root.Add<kit::PopIn>("ui/popup_open");

    RectTransform& bubble = AddElement(root, "Bubble").Fill({.left = 110, .right = 20});
    bubble.Add<Image>(Sprite("ui/bubble"));
    kit::AddIcon(root, "Guide", GuideSize, "tutorial/owl").Transform().Place(Anchor::Left, {4, 0}, Vec2(GuideSize));

    auto& box = root.Add<DialogBoxController>();
    box.rectTransform = &root;
    box.text = &kit::AddLabel(bubble, "Text", kit::Style::Dark.Sized(32));
    box.text->style.wrap = true;
    // The left margin clears the guide: the bubble starts at 110, so the text starts at 190, and
    // the guide reaches from 4 to 184.
    box.text->Transform().Fill({.left = 80, .top = 14, .right = kit::Gap::Large, .bottom = 18});
    return box;
}

// Sets the fields that the overlays inherit from GuidedTutorialController, so Overlay has to
// derive from it. The root is switched off before the component is added, which keeps the overlay
// hidden while it is being filled in.
template <class Overlay>
Overlay& AddOverlay(SceneObject& canvas, std::string name, const Props& props, const MainMenuViews& menu) {
    SceneObject& root = canvas.AddChild(std::move(name));
    root.SetActive(false);
    auto& overlay = root.Add<Overlay>();
    overlay.menuNavigatorController = menu.menuNavigator;
    overlay.handPointer = &props.hand;
    overlay.blocker = &props.blocker;
    overlay.invisibleBlocker = &props.invisibleBlocker;
    overlay.navBlocker = &props.navBlocker;
    overlay.currencyBar = props.currencyBar;
    overlay.raisedOrder = RaisedOrder;
    return overlay;
}

auto& AddLevelUpTutorial(SceneObject& canvas, const Props& props, const MainMenuViews& menu) {
    auto& overlay = AddOverlay<CharacterLevelUpTutorialController>(canvas, "LevelUpTutorial", props, menu);
    overlay.pointerOffset = overlay.towerButtonPointerOffset = NavOffset;
    overlay.dialogBoxData1 = {"UI_Tutorial_Hero_Visit", CENTER};
    overlay.levelUpButton = &menu.characterController->upgradeButton->Transform();
    overlay.levelButtonPointerOffset = ButtonOffset;
    overlay.dialogBoxData2 = {"UI_Tutorial_Hero_Level_Up", TOP};
    overlay.playButton = menu.homeController->playButton;
    overlay.playButtonPointerOffset = ButtonOffset;
    overlay.dialogBoxData3 = {"UI_Tutorial_Hero_Play", CENTER};
    return overlay;
}

auto& AddTalentTutorial(SceneObject& canvas, const Props& props, const MainMenuViews& menu) {
    auto& overlay = AddOverlay<TalentTutorialController>(canvas, "TalentTutorial", props, menu);
    overlay.menuController = menu.gearMenuController;
    overlay.pointerOffset = NavOffset;
    overlay.dialogBoxData1 = {"UI_Tutorial_Talent_Visit", CENTER};
    // Takes the gear menu's last tab for the talents', so a tab added behind it would draw the
    // hand to the wrong place. The list must not be empty.
    overlay.talentTab = &menu.gearMenuController->menuTabPairs.back().uiMenuTab->Transform();
    overlay.talentButtonPointerOffset = {0, -20};
    overlay.upgradeTalentButton = &menu.talentController->upgradeButton->Transform();
    overlay.upgradeTalentButtonPointerOffset = ButtonOffset;
    overlay.dialogBoxData3 = {"UI_Tutorial_Talent_Roll", CENTER};
    overlay.dialogBoxData4 = {"UI_Tutorial_Talent_Done", TOP};
    return overlay;
}

auto& AddWeaponTutorial(SceneObject& canvas, const Props& props, const MainMenuViews& menu) {
    auto& overlay = AddOverlay<UpgradeWeaponTutorialController>(canvas, "WeaponTutorial", props, menu);
    overlay.equipmentStatsController = menu.equipmentStatsController;
    overlay.gearCelebrationController = menu.gearCelebrationController;
    overlay.equipmentTabPointerOffset = NavOffset;
    overlay.dialogBoxData1 = {"UI_Tutorial_Weapon_Visit", CENTER};
    overlay.weaponSlotPointerOffset = {30, -20};
    overlay.upgradeButton = &menu.equipmentStatsController->upgradeButton->Transform();
    overlay.upgradeButtonPointerOffset = ButtonOffset;
    overlay.dialogBoxData3 = {"UI_Tutorial_Weapon_Merge", TOP};
    overlay.closeButton = &menu.equipmentStatsController->closeButton->Transform();
    overlay.closeButtonPointerOffset = {-10, -14};
    // Low on the screen it would hide the pop-up's buttons, and high the close button that the hand points at.
    overlay.dialogBoxData4 = {"UI_Tutorial_Weapon_Done", CENTER};
    return overlay;
}

}  // namespace

// The menu's views must be built by now, since their buttons and tabs are looked up through
// pointers that are not checked.
TutorialController& AddTutorials(SceneObject& canvas, SceneObject& popUps, const MainMenuViews& menu,
                                 SceneObject& currencyBar, const DatabaseConfig& catalog) {
    SceneObject& front = AddCanvas(canvas, "Front", HandOrder).Transform().Fill();
    auto& host = canvas.AddChild("TutorialHost").Add<TutorialController>();
    host.dialogBoxController = &AddSpeechBox(front);
    // Braces evaluate from left to right, so the objects are added in the order written. Props
    // itself can go when this function returns, because the overlays keep pointers to the objects
    // and not to it.
    const Props props{AddBlocker(canvas, "Blocker", Dim), AddBlocker(canvas, "InvisibleBlocker", Transparent),
                      AddNavBlocker(canvas, *menu.menuNavigator), AddHand(front), currencyBar.FindOrAdd<CanvasGroup>()};

    host.talentController = menu.talentController;
    host.characterController = menu.characterController;
    host.homeController = menu.homeController;
    host.equipmentController = menu.equipmentController;
    // Goes under the pop-ups' parent and not the tutorials' canvas, so that it can be answered
    // while an overlay is up.
    host.unlockPopUpController = &AddUnlockPopUp(popUps);
    host.seasonCompleteController = menu.seasonCompleteController;
    host.characterLevelUpTutorialController = &AddLevelUpTutorial(canvas, props, menu);
    host.talentTutorialController = &AddTalentTutorial(canvas, props, menu);
    host.upgradeWeaponTutorialController = &AddWeaponTutorial(canvas, props, menu);
    // The host decides by this gear whether the lesson is due and the overlay teaches it, so both
    // must hold the same one. They keep a pointer into the catalog's data, which has to outlive
    // them.
    host.bowGearData = host.upgradeWeaponTutorialController->bowGearData = catalog.gameData.defaultWeaponData->gearData;
    return host;
}

}  // namespace quenvald
