/*
 * Draws a group for each experiment on the first launch, stores the full names as one array, and
 * answers later questions from that array alone. Changed percentages therefore do not move an
 * installation that already has its groups.
 */
#include "services/experiments/qel_ab_test.h"

#include <algorithm>

#include "framework/storage/qel_local_storage.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/experiments/ab_test_settings_data.h"

namespace quenvald::QelAbTest {
namespace {

// The control group takes the bottom of the range and the variants split the rest in order. With
// 0.5 and two variants the share is 0.25: a draw of 0.6 is below 0.75 and gives the first, 0.8 is
// below 1 and gives the second. The variants must not be empty, as their number is a divisor.
std::string GroupAt(const AbExperimentData& experiment, float draw) {
    float threshold = experiment.controlGroupPercentage;
    if (draw <= threshold) return ControlVariant;

    const float share = (1 - threshold) / static_cast<float>(experiment.variants.size());
    for (const AbVariantData& variant : experiment.variants) {
        threshold += share;
        if (draw < threshold) return variant.variantName;
    }
    // Catches a draw of exactly 1, or one that rounding leaves at or above the last threshold.
    return ControlVariant;
}

}  // namespace

void Initialize(const AbTestSettingsData& settings) {
    if (!QelLocalStorage::IsFirstAppLaunch()) return;
    Log::Info("QelAbTest: Is First App Launch");

    std::vector<std::string> assigned;
    for (const AbExperimentData& experiment : settings.experiments) {
        const std::string& variant = assigned.emplace_back(GetExperimentVariant(experiment));
        if (variant != NoneVariant) Log::Info("QelAbTest: Variant assigned {}", variant);
    }

    // The array is stored whole or not at all, so a single experiment without variants leaves
    // every experiment unassigned.
    if (std::ranges::count(assigned, NoneVariant) > 0) {
        Log::Error("Can't save null entries in the string array when setting {}", VariantsKey);
        return;
    }
    QelLocalStorage::SetStringArray(VariantsKey, assigned);
}

std::string GetExperimentVariant(const AbExperimentData& experiment) {
    // Drawn before the check, so an experiment without variants still uses up one random value and
    // the draws after it do not shift.
    const float draw = Random::Value();
    if (experiment.variants.empty()) return NoneVariant;
    return experiment.id + Separator + GroupAt(experiment, draw);
}

std::string GetSelectedVariantByExperimentId(std::string_view id, VariantNameType type) {
    // Includes the separator, so that the id "Start" does not match "StartBalances.Generous".
    const std::string prefix = std::string(id) + Separator;
    for (const std::string& entry : GetAllSelectedVariantNames()) {
        if (type == VariantNameType::Full) return entry;
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    }
    return NoneVariant;
}

std::vector<std::string> GetAllSelectedVariantNames() {
    return QelLocalStorage::GetStringArray(VariantsKey);
}

}  // namespace quenvald::QelAbTest
