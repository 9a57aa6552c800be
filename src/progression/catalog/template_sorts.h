#pragma once

#include "framework/catalog/template_asset.h"

namespace quenvald {

// What a template is for. The kinds that build these belong to the run, so a record here names the sort that it needs,
// and a template of another sort is refused when the catalog loads.

// Has an Agent on its root.
class AgentTemplateAsset : public TemplateAsset {};
// Has a Bullet on its root.
class BulletTemplateAsset : public TemplateAsset {};
// Is built under a hero's hand.
class WeaponTemplateAsset : public TemplateAsset {};
// Its colliders stop bullets and enemy projectiles.
class LayoutTemplateAsset : public TemplateAsset {};
// Plays once over the fight and removes itself.
class BannerTemplateAsset : public TemplateAsset {
public:
    // Has what it shows rasterised ahead, since it comes up in the middle of a fight.
    virtual void Prewarm() const {}
};

}  // namespace quenvald
