/*
 * Makes records from the kind names that content files use, and derives those names from the C++
 * types.
 */
#include "framework/catalog/asset_kinds.h"

#include <cstdlib>

#include <cxxabi.h>

namespace quenvald {

std::unique_ptr<DataAsset> AssetKinds::Create(std::string_view kind) const {
    for (const Kind& known : _kinds) {
        if (known.name == kind) return known.create();
    }
    return nullptr;
}

std::string AssetKinds::NameOf(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace quenvald
