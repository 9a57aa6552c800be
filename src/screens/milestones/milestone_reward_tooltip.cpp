/*
 * Fills the tooltip's tiles from a chest's loot tables and shows the bubble at that chest.
 */
#include "screens/milestones/milestone_reward_tooltip.h"

#include "platform/text/format.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/loot_data.h"
#include "progression/rewards/reward_icon.h"
#include "screens/tooltips/tooltip.h"

namespace quenvald {
namespace {

void Describe(const LootTableData& table, const MilestoneRewardTooltip::TooltipElement& element) {
    // Null for an empty table as well as for one with several items; both then show the table's
    // own icon and no quantity.
    const LootData* only = table.items.size() == 1 ? &table.items.front().lootData : nullptr;
    element.image->sprite = only ? GetRewardIcon(only->lootType) : table.icon;
    element.text->SetText(only && IsRewardItem(only->lootType) ? "x " + Format("{0:N0}", only->quantity) : "");
}

}  // namespace

void MilestoneRewardTooltip::Show(const std::vector<const LootTableData*>& tables, const RectTransform& chest) {
    for (std::size_t i = 0; i < tooltipElements.size(); ++i) {
        // With three tiles and two tables the third tile is hidden; tables beyond the last tile
        // are not shown.
        tooltipElements[i].text->Object().Parent()->SetActive(i < tables.size());
        if (i < tables.size()) Describe(*tables[i], tooltipElements[i]);
    }
    bubble->ShowAt(chest);
}

void MilestoneRewardTooltip::Hide() {
    bubble->Hide();
}

}  // namespace quenvald
