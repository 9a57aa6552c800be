#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/catalog/data_asset.h"
#include "framework/catalog/serializable_dictionary.h"

namespace quenvald {

using DictionaryStringObject = SerializableDictionary<std::string, const DataAsset*>;

// Owns every record of one catalog and finds them by name, which is how tables and saves refer to them.
class AssetManager final {
public:
    // Null when the id is unknown or names a record of another kind.
    template <class T = DataAsset>
    const T* GetAsset(std::string_view id) const {
        const DataAsset* const* asset = _allDatas.Find(id);
        return asset ? dynamic_cast<const T*>(*asset) : nullptr;
    }

    // Empty for no record, and for one without a name in this catalog.
    std::string GetAssetId(const DataAsset* asset) const;

    // The named records of a kind, in the order of the files.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& [id, asset] : _allDatas) {
            if (const T* match = dynamic_cast<const T*>(asset)) found.push_back(match);
        }
        return found;
    }

    // For a kind of which the catalog has one record. Null when it has none.
    template <class T>
    const T* Single() const {
        const std::vector<const T*> all = All<T>();
        return all.empty() ? nullptr : all.front();
    }

    // For loading. Answers false when the record has a name and that is taken.
    bool Add(std::unique_ptr<DataAsset> asset);

private:
    std::vector<std::unique_ptr<DataAsset>> _owned;
    DictionaryStringObject _allDatas;
};

}  // namespace quenvald
