#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace quenvald {

class SpriteRenderer;

// Keeps an enemy's shadow on the floor beneath it. It darkens as the enemy comes down, which tells where it will land.
class EnemyShadow final : public Component {
public:
    SpriteRenderer* sprite = nullptr;
    SceneObject* enemyTransform = nullptr;
    Color topColor;
    Color bottomColor;
    float stageHeight = 600;
    float yPos = 5;
    float zPos = -11.8f;

    void LateUpdate() override;
};

}  // namespace quenvald
