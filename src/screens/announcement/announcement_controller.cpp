/*
 * Shows the catalog's gifts as tiles and grants them. Granting sits in OnShow and drawing in
 * OnRefresh, so a redraw alone hands out nothing.
 */
#include "screens/announcement/announcement_controller.h"

#include "framework/catalog/database.h"
#include "framework/utilities/transform_utils.h"
#include "platform/app/build_info.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/announcement_data.h"
#include "progression/catalog/database_config.h"
#include "progression/rewards/reward_icon.h"
#include "progression/rewards/reward_manager.h"
#include "run/loot/loot_item_controller.h"

namespace quenvald {

void AnnouncementController::Construct(RewardManager& rewardManager, const Database& database) {
    _rewardManager = &rewardManager;
    _database = &database;
}

void AnnouncementController::OnInitialized() {
    continueButton->onClick.Subscribe(*this, &AnnouncementController::OnContinue);
    // Replaces the format with its result, so the layout must have set the format before this
    // runs, and it can be filled in once.
    versionText->SetText(Format(versionText->Text(), BuildInfo::Version()));
}

void AnnouncementController::OnShow(const std::any& /*param*/) {
    Refresh();
    for (const LootData& gift : _database->Current().announcementData.gifts) {
        _rewardManager->GrantRewardFromLoot(&gift);
    }
}

void AnnouncementController::OnRefresh() {
    // Old tiles go first, or a second refresh would show the gifts twice.
    TransformUtils::RemoveAllChildren(*container);
    for (const LootData& gift : _database->Current().announcementData.gifts) {
        // A gift without an icon gets no tile, but OnShow grants it all the same.
        if (const Sprite icon = GetRewardIcon(gift.lootType))
            AddLootTile(lootItemTemplate, *container, icon, gift.quantity);
    }
}

}  // namespace quenvald
