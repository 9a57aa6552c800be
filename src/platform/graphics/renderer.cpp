/*
 * Holds a renderer's material, shared or copied, works out the shade it is drawn with, and keeps
 * it on the graphics roster between Enabled and Disabled.
 */
#include "platform/graphics/renderer.h"

#include <utility>

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"

namespace quenvald {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::MaterialInstance() {
    // Sets the flag and reads its old value at once, so the copy is made once, until
    // SetSharedMaterial clears the flag.
    if (!std::exchange(_ownsMaterial, true)) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    }
    return *_material;
}

Shade Renderer::CurrentShade() const {
    if (_material) return _material->shading({_block, *_material, ShaderGlobals()});
    return _block.IsEmpty() ? Shade{} : StandardShading({_block, PropertyBlock(), ShaderGlobals()});
}

void Renderer::Enabled() {
    App().graphics->_renderers.Join(*this, _seat);
}

void Renderer::Disabled() {
    _seat.Leave();
}

}  // namespace quenvald
