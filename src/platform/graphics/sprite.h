#pragma once

#include <string>

#include "platform/core/symbol.h"

namespace quenvald {

// Names a picture by its path below content/art, without ".svg": Sprite("icons/coin"). An empty one draws nothing.
class Sprite final {
public:
    Sprite() = default;
    Sprite(const char* path) : _path(path) {}
    Sprite(const std::string& path) : _path(path) {}

    Symbol Id() const { return _path; }
    const std::string& Path() const { return _path.Text(); }

    explicit operator bool() const { return static_cast<bool>(_path); }
    bool operator==(const Sprite&) const = default;

private:
    Symbol _path;
};

}  // namespace quenvald
