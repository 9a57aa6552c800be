#pragma once

#include "framework/catalog/data_asset.h"
#include "platform/scene/world.h"

namespace quenvald {

// A template that catalog records can refer to. Each kind is a builder in C++, and its fields are the pictures and
// numbers that tell one enemy, bullet or chest from the next.
class TemplateAsset : public DataAsset {
public:
    // At one address for the life of the catalog, as pools need it.
    const Template& Recipe() const {
        if (!_recipe) _recipe = {name.empty() ? "Model" : name, [this](SceneObject& root) { Build(root); }};
        return _recipe;
    }

protected:
    virtual void Build(SceneObject& root) const = 0;

private:
    mutable Template _recipe;
};

}  // namespace quenvald
