#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quenvald {

class DatabaseConfig;
class RecordReader;

struct AbVariantData {
    std::string variantName;
    // A merge patch over the default catalog, below the content folder, and the catalog that loading makes of it.
    std::string patchFile;
    std::shared_ptr<const DatabaseConfig> value;

    void Read(RecordReader& in);
};

struct AbExperimentData {
    std::string id;
    // They get equal shares of the players who are not in the control group.
    std::vector<AbVariantData> variants;
    // From 0 to 1.
    float controlGroupPercentage = 0.5f;

    void Read(RecordReader& in);
};

// The experiments that a new player is entered into. Only the first changes the game.
struct AbTestSettingsData {
    std::vector<AbExperimentData> experiments;

    void Read(RecordReader& in);
};

}  // namespace quenvald
