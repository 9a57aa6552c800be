#include "platform/core/symbol.h"

#include <deque>
#include <unordered_map>

namespace quenvald {
namespace {

struct SymbolTable {
    // A deque never moves its elements, so the keys below can point into them.
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, std::uint32_t> indices{{"", 0}};
};

SymbolTable& Table() {
    static SymbolTable table;
    return table;
}

}  // namespace

Symbol::Symbol(std::string_view text) {
    SymbolTable& table = Table();
    if (const auto known = table.indices.find(text); known != table.indices.end()) {
        _index = known->second;
        return;
    }
    _index = static_cast<std::uint32_t>(table.texts.size());
    table.indices.emplace(table.texts.emplace_back(text), _index);
}

const std::string& Symbol::Text() const {
    return Table().texts[_index];
}

}  // namespace quenvald
