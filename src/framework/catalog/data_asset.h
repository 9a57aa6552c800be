#pragma once

#include <string>

namespace quenvald {

class AssetManager;
class RecordFaults;
class RecordReader;

// A record of the catalog that others can refer to. It is compared by its address, and never changes once the catalog
// has loaded. In a file of content/catalog it stands under its kind and its name:
//
//     { "CurrencyTypeData": { "soft": { "title": "DATA_Currency_Soft", "icon": "currency/soft" } } }
//
// A reference is another record's name, or a record written in place, with its "kind" where the field leaves a choice.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    // Unique in the whole catalog. Empty for a record written in place.
    std::string name;

    // Loading takes three rounds over all records, each only after the one before found no fault.

    // Names the fields, one line each. What a reference points at may not have been read yet.
    virtual void Read(RecordReader& /*in*/) {}
    // Completes the record from others, as the import of a table does.
    virtual void Link(AssetManager& /*assets*/, const RecordFaults& /*faults*/) {}
    // The rules that span several fields or records.
    virtual void Check(const AssetManager& /*assets*/, const RecordFaults& /*faults*/) const {}
};

}  // namespace quenvald
