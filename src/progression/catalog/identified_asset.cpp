/*
 * Reports a record without a name, because its id is a reference to that name.
 */
#include "progression/catalog/identified_asset.h"

#include "framework/catalog/record_faults.h"

namespace quenvald {

void IdentifiedAsset::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    if (id.empty()) faults.Add("needs a name, so it cannot be written in place");
}

}  // namespace quenvald
