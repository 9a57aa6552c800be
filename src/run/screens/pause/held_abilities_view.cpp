/*
 * Rebuilds the tiles from the hero's stats at each Refresh. Nothing here follows later changes, so
 * it has to be called again whenever the list is to be seen.
 */
#include "run/screens/pause/held_abilities_view.h"

#include "framework/utilities/transform_utils.h"
#include "progression/catalog/ability_data.h"
#include "run/loot/loot_item_controller.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void HeldAbilitiesView::Refresh() {
    const bool isEmpty = heroStats->acquiredAbilities.Size() == 0;
    emptyNote->SetActive(isEmpty);
    container->SetActive(!isEmpty);

    // Without this each refresh would add its tiles to those of the last.
    TransformUtils::RemoveAllChildren(*container);
    for (const auto& [ability, timesTaken] : heroStats->acquiredAbilities) {
        AddLootTile(tileTemplate, *container, ability->sprite, timesTaken);
    }
}

}  // namespace quenvald
