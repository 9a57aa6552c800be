#pragma once

#include "platform/core/signal.h"
#include "platform/graphics/sprite_renderer.h"

namespace quenvald {

// The loot that an enemy leaves where it died.
class EnemyDrop final : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    SpriteRenderer* spriteRendererGlow = nullptr;

    void SetSprite(Sprite icon) { spriteRenderer->sprite = spriteRendererGlow->sprite = icon; }
};

// A reward that can be pulled in; its template says what that looks like.
class GrabbableReward final : public Component {
public:
    Signal<> onGrapple;

    void OnGrappled() { onGrapple.Raise(); }
};

}  // namespace quenvald
