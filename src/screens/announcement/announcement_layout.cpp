/*
 * Builds the announcement pop-up and sets the template, container and format text that its
 * controller fills in. The controller still needs its Construct before it is shown.
 */
#include "screens/announcement/announcement_layout.h"

#include "platform/kit/kit.h"
#include "run/loot/loot_layouts.h"

namespace quenvald {
namespace {

constexpr float TileSize = 128;

}  // namespace

AnnouncementController& AddAnnouncementPopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "Announcement", "UI_Announcement_Title");
    // The pop-up's own close button is hidden, which leaves Continue to dismiss it.
    popUp.close.Object().SetActive(false);

    auto& view = popUp.root.Add<AnnouncementController>();
    view.versionText = &kit::AddLabel(popUp.body, "Version", kit::Style::Heading);
    // A format, not the final text: the controller puts the version in place of {0} when it
    // initializes.
    view.versionText->SetText("v{0}");
    kit::AddParagraph(popUp.body, "Message", kit::Style::Body, "UI_Announcement_Message");
    RectTransform& well = kit::AsColumn(kit::FillWidth(kit::AddWell(popUp.body, "Well")));
    view.container = &AddTileGrid(well, "Gifts", TileSize).Object();
    view.lootItemTemplate = LootTileTemplate();
    view.continueButton = &kit::AddButton(popUp.body, "Continue", "UI_Announcement_Continue", kit::Tone::Gold).button;
    view.onShow.Subscribe(view, [] { PlaySound("ui/reward_good"); });
    return view;
}

}  // namespace quenvald
