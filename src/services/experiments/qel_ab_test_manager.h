#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "services/experiments/ab_test_settings_data.h"

namespace quenvald {

// Enters a new installation into the experiments, and says what the first of them, the default one, holds for it.
class QelAbTestManager final : public Component {
public:
    AbTestSettingsData abTestSettingsData;

    void Initialize() const;

    bool HasActiveExperiments() const { return !abTestSettingsData.experiments.empty(); }
    // Null without experiments.
    const AbExperimentData* DefaultExperiment() const;
    // The full name. Empty without experiments, or when nothing was assigned.
    std::string GetActiveVariantName() const;
    // The variant's catalog. Null in the control group, and for a variant that has since been withdrawn.
    std::shared_ptr<const DatabaseConfig> GetActiveVariantValue() const;
};

}  // namespace quenvald
