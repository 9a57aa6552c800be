/*
 * Rebuilds the stat lines of one gear item from its current progression row and, when a preview
 * row is passed, adds what that row would bring. WriteLines empties both containers and drives the
 * rest: a base stat becomes a line with a number and an arrow, an attribute becomes a sentence.
 * Gains come from the preview, but the arrow comes from the equipped item of the same type.
 */
#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/utilities/transform_utils.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/gear/gear_registry.h"
#include "screens/gear_details/equipment_stats_controller.h"
#include "screens/gear_details/gear_stat_lines.h"

namespace quenvald {

// A null preview leaves out both the gains and the coming attributes.
void EquipmentStatsController::WriteLines(const Row* preview) {
    TransformUtils::RemoveAllChildren(*baseStatContent);
    TransformUtils::RemoveAllChildren(*statModifierContainer);

    const Row& row = _gearRegistry->GetGearProgression(*_gearData);
    for (const StatAttribute& entry : row.baseStats) {
        AddBaseStatLine(entry, preview);
    }
    for (const StatAttribute& attribute : row.attributes) {
        AddAttributeLine(Describe(attribute) + DescribeGain(attribute, preview));
    }
    if (!preview) return;
    // Attributes that the current row has were written above with their gain, so only new ones
    // follow here; without the check they would appear twice.
    for (const StatAttribute& attribute : preview->attributes) {
        if (!row.HasAttributeStat(attribute.statId)) AddAttributeLine(Format(statUpgradeText, Describe(attribute)));
    }
}

void EquipmentStatsController::AddBaseStatLine(const StatAttribute& entry, const Row* preview) {
    const StatTypeData& stat = StatOf(entry);
    auto& line = Instantiate(statInfoControllerTemplate, baseStatContent).Get<GearBaseStatInfoController>();
    line.SetIcon(stat.icon);
    line.SetInfoText(_localizer->GetTranslation(stat.shortLabel));
    line.SetStatWorth(WorthOf(entry));

    const std::string value = FormatStatValue(stat, entry.statValue);
    float next = 0;
    // Only a rise is shown: 10 now and 12 in the preview gives a gain of 2, while an equal or
    // lower preview leaves the value alone.
    if (preview && preview->TryGetBaseStatValue(stat.id, next) && next > entry.statValue) {
        line.SetVal(value, FormatStatValue(stat, next - entry.statValue));
    } else {
        line.SetVal(value);
    }
}

void EquipmentStatsController::AddAttributeLine(const std::string& text) {
    Instantiate(statModifierModifierEntryTemplate, statModifierContainer)
        .Get<StatModifierEntryController>()
        .SetText(text);
}

std::string EquipmentStatsController::Describe(const StatAttribute& attribute) const {
    const StatTypeData& stat = StatOf(attribute);
    return _localizer->TranslateWithArgs(stat.longLabel, FormatStatValue(stat, attribute.statValue));
}

// Returns an empty string when there is no gain, so that the caller can append the result
// unchecked. The leading space parts it from the sentence.
std::string EquipmentStatsController::DescribeGain(const StatAttribute& attribute, const Row* preview) const {
    float next = 0;
    if (!preview || !preview->TryGetAttributeValue(attribute.statId, next) || next <= attribute.statValue) return {};
    return " " + Format(statUpgradeValueText, FormatStatValue(StatOf(attribute), next - attribute.statValue));
}

// With nothing equipped, a positive value counts as Better. A stat that the equipped item lacks
// counts as Equal and so gets no arrow.
StatWorth EquipmentStatsController::WorthOf(const StatAttribute& entry) const {
    IGearProfile* equipped = _gearRegistry->GetEquippedGearByType(_gearRegistry->GetGearType(*_gearData));
    if (!equipped) return entry.statValue > 0 ? StatWorth::Better : StatWorth::Equal;

    const Row& rival = _gearRegistry->GetGearProgression(_gearRegistry->GetGearData(*equipped));
    float worn = 0;
    if (!rival.TryGetBaseStatValue(entry.statId, worn) || entry.statValue == worn) return StatWorth::Equal;
    return entry.statValue > worn ? StatWorth::Better : StatWorth::Worse;
}

const StatTypeData& EquipmentStatsController::StatOf(const StatAttribute& entry) const {
    return *_database->Current().GetStatTypeDataById(entry.statId);
}

}  // namespace quenvald
