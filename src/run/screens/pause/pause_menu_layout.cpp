/*
 * Builds the pause pop-up, from top to bottom: the held abilities, the settings, the two buttons
 * and a note. It only assembles objects and hands their pointers to the controller, which holds
 * the behaviour. The settings group must be set before the controller's Construct and the buttons
 * before its OnInitialized, as these use them. The game context is left to the caller, and the
 * controller needs it by the first showing.
 */
#include "framework/sound/settings_group_layout.h"
#include "platform/kit/kit.h"
#include "run/loot/loot_layouts.h"
#include "run/screens/pause/held_abilities_view.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/screen_layouts.h"

namespace quenvald {
namespace {

constexpr float MenuWidth = 660;
constexpr float TileSize = 70;
constexpr Vec2 HomeSize{256, 104};
constexpr Vec2 ResumeSize{308, 104};

HeldAbilitiesView& AddHeldAbilities(SceneObject& body, const HeroStats& heroStats) {
    RectTransform& well = kit::FillWidth(kit::AddWell(body, "HeldAbilities"));
    kit::AsColumn(well, kit::Gap::Small, Insets::All(kit::Gap::Medium));
    kit::AddLabel(well, "Caption", kit::Style::Heading.Sized(32), "UI_Run_Abilities");

    auto& held = well.Add<HeldAbilitiesView>();
    // Only the address is kept, so the stats must outlive the view.
    held.heroStats = &heroStats;
    // The count goes into the placeholder: an ability taken three times reads x3.
    held.tileTemplate = LootTileTemplate("x{0}");
    held.container = &AddTileGrid(well, "Tiles", TileSize).Object();
    held.emptyNote = &kit::AddLabel(well, "NoAbilities", kit::Style::Note, "UI_Run_No_Abilities").Object();
    return held;
}

}  // namespace

PauseMenuController& BuildPauseMenu(SceneObject& canvas, const HeroStats& heroStats) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "PauseMenu", "UI_Run_Paused", MenuWidth);
    auto& view = popUp.root.Add<PauseMenuController>();
    // The pop-up's own close button takes the same way out as Resume, so the clock and the hero
    // are restored in either case.
    popUp.close.onClick.Subscribe(view, &PauseMenuController::Hide);

    // Abilities may have been gained since the last showing, so the tiles are made anew at each
    // one.
    view.onShow.Subscribe(AddHeldAbilities(popUp.body, heroStats), &HeldAbilitiesView::Refresh);
    view.settingsGroup = &AddSettingsGroup(popUp.body);

    RectTransform& buttons = kit::AddRow(popUp.body, "Buttons");
    view.homeButton =
        &kit::AddIconTextButton(buttons, "Home", "icons/home", "UI_Run_Home", kit::Tone::Red, HomeSize).button;
    view.playButton =
        &kit::AddIconTextButton(buttons, "Resume", "icons/play", "UI_Run_Resume", kit::Tone::Gold, ResumeSize).button;
    kit::AddParagraph(popUp.body, "HomeNote", kit::Style::Note, "UI_Run_Home_Note");
    return view;
}

}  // namespace quenvald
