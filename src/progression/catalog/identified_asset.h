#pragma once

#include <string>

#include "framework/catalog/data_asset.h"

namespace quenvald {

// A record that saves, prices and rewards refer to by a text. That text is its name in the catalog, so renaming one
// strands whatever players have saved under it.
class IdentifiedAsset : public DataAsset {
public:
    const std::string& id = name;

    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
