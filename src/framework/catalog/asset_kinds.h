#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/catalog/data_asset.h"

namespace quenvald {

// The kinds of record that content files may hold, under the names of their classes. Each layer adds its own.
class AssetKinds final {
public:
    template <class... Kinds>
    void Add() {
        (_kinds.push_back(
             {NameOf(typeid(Kinds)), []() -> std::unique_ptr<DataAsset> { return std::make_unique<Kinds>(); }}),
         ...);
    }

    // Null for an unknown kind.
    std::unique_ptr<DataAsset> Create(std::string_view kind) const;

    // A class's name without its namespaces.
    static std::string NameOf(std::type_index type);

private:
    struct Kind {
        std::string name;
        std::unique_ptr<DataAsset> (*create)();
    };

    std::vector<Kind> _kinds;
};

}  // namespace quenvald
