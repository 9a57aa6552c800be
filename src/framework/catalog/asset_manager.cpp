/*
 * Keeps a catalog's records and resolves them by name.
 */
#include "framework/catalog/asset_manager.h"

namespace quenvald {

std::string AssetManager::GetAssetId(const DataAsset* asset) const {
    return asset && GetAsset(asset->name) == asset ? asset->name : "";
}

bool AssetManager::Add(std::unique_ptr<DataAsset> asset) {
    const DataAsset& added = *_owned.emplace_back(std::move(asset));
    // The record is owned even when nameless or refused, so pointers to it stay valid.
    return added.name.empty() || _allDatas.Add(added.name, &added);
}

}  // namespace quenvald
