#pragma once

#include "framework/catalog/template_asset.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// A chapter's tower as the campaign's home shows it: an island that floats in a glow, and is one large button. It fills
// its parent.
class TowerPictureData final : public TemplateAsset {
public:
    Sprite picture;
    Color glow = White;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
