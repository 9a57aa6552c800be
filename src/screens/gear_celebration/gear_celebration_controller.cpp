/*
 * Opens the celebration when the gear details report a paid merge, and gathers what the sequence
 * needs to play it. The two items are kept in fields between the signal and OnShow, which ignores
 * its parameter, so the view has to be opened through OnUpgradeClicked.
 */
#include "screens/gear_celebration/gear_celebration_controller.h"

#include "platform/ui/button.h"
#include "progression/catalog/gear_data.h"
#include "progression/gear/gear_registry.h"
#include "screens/gear_celebration/gear_celebration_sequence.h"
#include "screens/gear_details/equipment_stats_controller.h"

namespace quenvald {

void GearCelebrationController::Construct(const GearRegistry& gearRegistry, const LocalizationManager& localizer) {
    _gearRegistry = &gearRegistry;
    _localizer = &localizer;
    equipmentStatController->OnUpgradeClicked.Subscribe(*this, &GearCelebrationController::OnUpgradeClicked);
    continueButton->onClick.Subscribe(*this, &GearCelebrationController::Hide);
}

void GearCelebrationController::OnUpgradeClicked(const GearData& before, const GearData& after) {
    _previousGearData = &before;
    _newGearData = &after;
    Show();
}

void GearCelebrationController::OnShow(const std::any& /*param*/) {
    // The title is the new item's, while the count and the required number belong to the old one.
    const GearCelebrationSequence::Merge merge{
        .before = _previousGearData,
        .after = _newGearData,
        .title = _gearRegistry->GetGearProgression(*_newGearData).title,
        .oldRarity = &_gearRegistry->GetRarity(*_previousGearData),
        .newRarity = &_gearRegistry->GetRarity(*_newGearData),
        // The stack still holds the copies that the merge is about to take.
        .count = _gearRegistry->GetGearProfileById(_previousGearData->id)->count,
        .required = _gearRegistry->GetGearProgression(*_previousGearData).nextUpgradeQuantity,
    };
    // The routine takes the merge by value, so it outlives this local.
    StartRoutine(gearCelebSequence->Celebration(merge, _localizer));
}

}  // namespace quenvald
