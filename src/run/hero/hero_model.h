#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/sprite.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class Animator;
class GameData;
class HeroVisualController;
class Material;

// The hero's rig: the same parts and clips either as sprites in the world or as images in the interface. Its parts are
// measured in world units from between its feet.
class HeroModel final : public Component {
public:
    static constexpr float Height = 60;

    Animator* animator = nullptr;
    SceneObject* weaponParentLeft = nullptr;
    SceneObject* weaponParentRight = nullptr;
    // While this is off the model is a faint ghost: it blinks, but the player never loses sight of it.
    SceneObject* blinkSwitch = nullptr;
    // Shared by all parts in the world, so that they flash and fade as one. Null in the interface.
    std::shared_ptr<Material> material;
    // Canvas units to one of its own, when it is in the interface.
    std::optional<float> interfaceScale;
    // Where its parts begin in the hero's sorting layer. A companion has a lower one, and so stays behind.
    int sortingOrder = 0;

    // A joint that clips can move, turn and scale.
    SceneObject& AddJoint(SceneObject& parent, std::string jointName, Vec2 position = Vec2(0)) const;
    // A picture of its natural size, centred on the position. Pictures are painted in the order of the tree.
    SceneObject& AddPicture(SceneObject& parent, std::string pictureName, Sprite sprite, Vec2 position = Vec2(0)) const;
};

// The model alone, in the world and with empty hands, as a new child. To arm it, instantiate the weapon's template
// under `weaponParentLeft`.
HeroModel& AddHeroModel(SceneObject& parent, int sortingOrder = 0);

// Adds the controllers to the model's parent. They animate it by the way that the parent moves and, once constructed,
// keep the equipped weapon in its hand.
HeroVisualController& AddHeroControllers(HeroModel& model, const GameData& gameData);

// The animated hero for a menu, `height` canvas units tall, with its feet at the middle of the parent's lower edge. The
// controller is on the new element; move that and the hero runs.
HeroVisualController& AddHeroFigure(SceneObject& parent, float height, const GameData& gameData);

}  // namespace quenvald
