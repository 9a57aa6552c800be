/*
 * Fills the rarity ladder with one rung per rarity and marks one of them. Initialize must run
 * before SetRarityIndex, which accepts only indices of existing rungs; running it again replaces
 * them.
 */
#include "screens/gear_widgets/rarity_stack_controller.h"

#include <stdexcept>

#include "framework/localization/localization_manager.h"
#include "framework/utilities/transform_utils.h"
#include "progression/catalog/gear_data.h"

namespace quenvald {

void RarityStackController::Initialize(const std::vector<const RarityData*>& rarities,
                                       const LocalizationManager& localizer) {
    TransformUtils::RemoveAllChildren(*itemContainer);
    items.resize(rarities.size());
    // Goes backwards so that the highest rarity becomes the first child, while items stays in
    // rarity order: of three, rung 2 is made first but stored at items[2].
    for (std::size_t index = rarities.size(); index-- > 0;) {
        auto& item = Instantiate(itemTemplate, itemContainer).Get<RarityStackItemController>();
        item.SetTitle(localizer.GetTranslation(rarities[index]->title));
        item.SetSprite(rarities[index]->sprite);
        items[index] = &item;
    }
}

void RarityStackController::SetRarityIndex(int index) {
    if (index < 0 || index >= std::ssize(items)) {
        throw std::out_of_range(Format("RarityStackController: item of index {0} could not be found.", index));
    }
    // Comes after the check, so a bad index leaves the old mark standing.
    ClearAll();
    items[index]->SetSelected(true);
}

void RarityStackController::ClearAll() {
    for (RarityStackItemController* item : items) {
        item->SetSelected(false);
    }
}

}  // namespace quenvald
