/*
 * Joins the configured experiments with the stored groups. Initialize makes the draw, and the
 * getters look up the first experiment's stored group, so before that draw they find nothing on a
 * new installation.
 */
#include "services/experiments/qel_ab_test_manager.h"

#include <algorithm>

#include "services/experiments/qel_ab_test.h"

namespace quenvald {

void QelAbTestManager::Initialize() const {
    QelAbTest::Initialize(abTestSettingsData);
}

const AbExperimentData* QelAbTestManager::DefaultExperiment() const {
    return HasActiveExperiments() ? &abTestSettingsData.experiments.front() : nullptr;
}

std::string QelAbTestManager::GetActiveVariantName() const {
    const AbExperimentData* experiment = DefaultExperiment();
    if (!experiment) return QelAbTest::NoneVariant;
    return QelAbTest::GetSelectedVariantByExperimentId(experiment->id, VariantNameType::Full);
}

std::shared_ptr<const DatabaseConfig> QelAbTestManager::GetActiveVariantValue() const {
    const AbExperimentData* experiment = DefaultExperiment();
    if (!experiment) return nullptr;
    const std::string name =
        QelAbTest::GetSelectedVariantByExperimentId(experiment->id, VariantNameType::VariantNameOnly);
    // The stored name may be the control group's, may be empty, or may belong to a variant no
    // longer in the settings. None of these is in the list, so each ends as null.
    const auto variant = std::ranges::find(experiment->variants, name, &AbVariantData::variantName);
    return variant == experiment->variants.end() ? nullptr : variant->value;
}

}  // namespace quenvald
