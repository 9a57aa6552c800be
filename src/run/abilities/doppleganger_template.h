#pragma once

#include <vector>

#include "framework/catalog/template_asset.h"
#include "platform/core/color.h"

namespace quenvald {

class HeroModel;
class SpriteRenderer;

// Makes a companion move as the hero does, with the same weapon. It is a child of the hero.
class DopplegangerAbilityEffect final : public Component {
public:
    HeroModel* model = nullptr;
    // What it grows to from nearly nothing, as it enters.
    float scale = 1;

    // Draws it from the pictures of its full size, whatever its own, until it has grown to it.
    void Pin();

    void Started() override;
    void LateUpdate() override;

private:
    const SceneObject* _heroModel = nullptr;
    std::vector<SpriteRenderer*> _pinned;
};

// A companion: the hero's model, smaller and in a spirit's colours.
class DopplegangerTemplate final : public TemplateAsset {
public:
    Color color;
    float scale = 1;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
