#pragma once

#include <string>
#include <vector>

#include "framework/catalog/data_asset.h"

namespace quenvald {

// One currency as a spreadsheet has it; see CurrencyTypeData::SerializeData.
struct CurrencyTypeSerializedDataElement {
    std::string id;
    std::string title;
    // A picture's path, which need not exist yet.
    std::string icon;
    float conversionFromHard = 0;

    void Read(RecordReader& in);
};

// The table from which currencies can be imported while authoring. The running game does not consult it.
class CurrencyTypeSerializedData final : public DataAsset {
public:
    std::vector<CurrencyTypeSerializedDataElement> list;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
