#pragma once

#include <memory>

#include "platform/graphics/camera.h"
#include "platform/graphics/property_block.h"
#include "platform/scene/component.h"

namespace quenvald {

class Atlas;
class DrawList;
class Material;
struct Shade;

// What a renderer draws with.
struct DrawContext {
    DrawList& list;
    Atlas& atlas;
    CameraView view;
};

// The base of whatever is drawn in the world. Renderers are painted by sorting layer, then by sorting order, then from
// far to near, and equals in the order in which they were switched on. One that is off costs nothing.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // May be shared with other renderers, or null for the plain look.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first need.
    Material& MaterialInstance();

    // Its values come before the material's.
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }
    const PropertyBlock& GetPropertyBlock() const { return _block; }

    // What the material makes of the parameters now.
    Shade CurrentShade() const;

    // Must leave the scene as it is.
    virtual void Draw(const DrawContext& context) = 0;

    // An override of these two has to call them.
    void Enabled() override;
    void Disabled() override;

private:
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    PropertyBlock _block;
    Roster<Renderer>::Seat _seat;
};

}  // namespace quenvald
