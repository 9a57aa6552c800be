#pragma once

#include "framework/catalog/template_asset.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class FlameAbilityData;

// The phoenix's rig, its fire and the dusk that it brings. The pictures are of its right side; the left is mirrored.
class PhoenixTemplate final : public TemplateAsset {
public:
    Sprite body;
    Sprite crest;
    // From the shoulder to the wrist, and from there on.
    Sprite wing;
    Sprite pinion;
    Sprite plume;
    // Of the flames that it sheds, beside the gold that all have.
    Color fireColor;
    // At 1 its wings reach across the whole arena.
    float scale = 1;
    const FlameAbilityData* flameData = nullptr;

    void Read(RecordReader& in) override;
    // Its pictures at the size of this phoenix, which may be beyond the sizes that all phoenixes are prewarmed at.
    void Prewarm() const;

private:
    void Build(SceneObject& root) const override;
    void AddBird(SceneObject& root) const;
    void AddWing(SceneObject& bird, float side) const;
};

}  // namespace quenvald
