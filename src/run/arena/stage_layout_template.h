#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

// Boxes that stop bullets and enemy projectiles: the arena's bounds, or the obstacles of one stage.
class StageLayoutTemplate final : public LayoutTemplateAsset {
public:
    // In world units. One without a picture is invisible.
    struct Block {
        Vec2 centre{0};
        Vec2 size{0};
        Sprite sprite;

        void Read(RecordReader& in);
    };

    std::vector<Block> blocks;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
