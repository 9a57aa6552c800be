/*
 * Builds the hero's figure as a tree of joints with pictures on them, for the world or for the
 * interface. BuildRig lays out the same tree for both, and AddJoint and AddPicture choose the form
 * by whether interfaceScale is set. So the scale, the material and the sorting order must be in
 * the model before BuildRig runs. The rig in turn fills in the animator, the weapon sockets and
 * the blink switch, which AddHeroControllers copies to the controllers on the model's parent.
 */
#include "run/hero/hero_model.h"

#include "platform/animation/animator.h"
#include "platform/graphics/material.h"
#include "platform/graphics/picture_library.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "progression/catalog/game_data.h"
#include "run/arena/layers.h"
#include "run/hero/character_animation.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_clips.h"
#include "run/hero/hero_visual_controller.h"

namespace quenvald {
namespace {

// Fades the model for as long as its own object is off.
class GhostSwitch final : public Component {
public:
    explicit GhostSwitch(std::shared_ptr<Material> material) : _material(std::move(material)) {}

    // One change of colour reaches the whole figure, because its renderers share this material.
    void Enabled() override { _material->SetColor(shader::MainColor, White); }
    void Disabled() override { _material->SetColor(shader::MainColor, White.WithAlpha(0.4f)); }

private:
    std::shared_ptr<Material> _material;
};

void AddHead(const HeroModel& model, SceneObject& torso) {
    constexpr Vec2 AboveNeck{0, 15.5f};
    SceneObject& head = model.AddJoint(torso, "Head", {0, 17});
    model.AddPicture(head, "Hood", "hero/hood", AboveNeck);
    SceneObject& face = model.AddJoint(head, "Face", AboveNeck);
    model.AddPicture(face, "Skin", "hero/face");
    SceneObject& expression = model.AddJoint(face, "Expression");
    // The expressions lie in the same place and the first one shows, so a change of face is a
    // matter of switching objects.
    for (const std::string name : HeroExpressions) {
        model.AddPicture(expression, name, "hero/face_" + name).SetActive(name == HeroExpressions.front());
    }
}

void AddWeaponArm(HeroModel& model, SceneObject& torso) {
    SceneObject& arm = model.AddJoint(torso, "WeaponArm", {8, 14});
    model.AddPicture(arm, "Sleeve", "hero/sleeve");
    model.AddPicture(arm, "RaisedSleeve", "hero/sleeve_raised", {0, 20}).SetActive(false);
    SceneObject& hand = model.AddJoint(arm, "Hand", {13.5f, -2});
    // Stands before the fist in the tree, so the fist comes later in the order of painting than
    // what the socket holds.
    model.weaponParentLeft = &model.AddJoint(hand, "LeftSocket");
    model.AddPicture(hand, "Fist", "hero/hand");
}

// The order of these calls is the order of painting: cape and legs lie behind the torso, and
// within it the free arm lies behind the body, with head and weapon arm in front. Offsets add up
// along the tree: the cape's joint is at 27 and its cloth 11 lower, so the cloth is centred 16
// above the feet.
void BuildRig(HeroModel& model) {
    SceneObject& root = model.Object();
    SceneObject& lean = model.AddJoint(model.AddJoint(root, "Figure"), "Lean");
    model.AddPicture(model.AddJoint(lean, "Cape", {0, 27}), "Cloth", "hero/cape", {0, -11});
    model.AddPicture(model.AddJoint(lean, "FarLeg", {-5, 11}), "Boot", "hero/leg", {0, -5});
    model.AddPicture(model.AddJoint(lean, "NearLeg", {5, 11}), "Boot", "hero/leg", {0, -5});

    SceneObject& torso = model.AddJoint(lean, "Torso", {0, 9});
    SceneObject& freeArm = model.AddJoint(torso, "FreeArm", {-8, 14});
    model.AddPicture(freeArm, "FreeSleeve", "hero/arm");
    model.weaponParentRight = &model.AddJoint(freeArm, "RightSocket", {-7, -8});
    model.AddPicture(torso, "Body", "hero/body", {0, 9});
    AddHead(model, torso);
    AddWeaponArm(model, torso);

    // An empty joint beside the figure, so switching it off hides no part by itself.
    model.blinkSwitch = &model.AddJoint(root, "BlinkSwitch");
    model.animator = &root.Add<Animator>(HeroClips(HeroStance::Bow));
    model.animator->onEvent.Subscribe(root.Add<CharacterAnimationEvents>(), &CharacterAnimationEvents::Relay);
}

}  // namespace

SceneObject& HeroModel::AddJoint(SceneObject& parent, std::string jointName, Vec2 position) const {
    SceneObject& joint = parent.AddChild(std::move(jointName));
    // With no size, whatever anchor a child uses falls on the joint itself.
    if (interfaceScale) joint.Add<RectTransform>().SetSize(Vec2(0));
    joint.SetLocalPosition({position, 0});
    return joint;
}

SceneObject& HeroModel::AddPicture(SceneObject& parent, std::string pictureName, Sprite sprite, Vec2 position) const {
    SceneObject& picture = AddJoint(parent, std::move(pictureName), position);
    if (interfaceScale) {
        // An image is rasterised for its rectangle, whatever its scale. So it gets its full size and is scaled down to
        // the rig's, which is scaled up again.
        const Vec2 size = Pictures().Info(sprite).size / CanvasUnitsPerWorldUnit * *interfaceScale;
        // For a figure 120 high the scale is 2. A picture 20 world units wide gets a rectangle of
        // 40, is halved to 20 in the rig and shows at 40 once the model's own scale applies.
        picture.Add<Image>(sprite).Transform().SetSize(size);
        picture.SetLocalScale(1 / *interfaceScale);
        return picture;
    }

    auto& renderer = picture.Add<SpriteRenderer>(sprite);
    renderer.sortingLayer = SortingLayers::Hero;
    renderer.SetSharedMaterial(material);
    int order = sortingOrder;
    // Renumbers the whole model, since the new picture may belong in the middle of the tree. From
    // an order of 5, three pictures get 5, 6 and 7.
    for (SpriteRenderer* part : Object().FindAllInChildren<SpriteRenderer>()) {
        part->sortingOrder = order++;
    }
    return picture;
}

HeroModel& AddHeroModel(SceneObject& parent, int sortingOrder) {
    return Assemble([&]() -> HeroModel& {
        auto& model = parent.AddChild("Model").Add<HeroModel>();
        model.sortingOrder = sortingOrder;
        model.material = std::make_shared<Material>();
        BuildRig(model);
        model.blinkSwitch->Add<GhostSwitch>(model.material);
        return model;
    });
}

HeroVisualController& AddHeroControllers(HeroModel& model, const GameData& gameData) {
    // Dereferenced at once, so the model must already hang under an object.
    SceneObject& owner = *model.Object().Parent();
    auto& animation = owner.Add<HeroAnimationController>();
    animation.targetAnimator = model.animator;
    animation.reviveBlinkGO = model.blinkSwitch;
    animation.weaponParentLeft = model.weaponParentLeft;
    animation.weaponParentRight = model.weaponParentRight;
    // A finger is never quite still.
    animation.speedThreshold = 0.6f;

    auto& visuals = owner.Add<HeroVisualController>();
    visuals.heroAnimationController = &animation;
    visuals.weaponGearType = gameData.weaponGearType;
    visuals.defaultWeaponData = gameData.defaultWeaponData;
    return visuals;
}

HeroVisualController& AddHeroFigure(SceneObject& parent, float height, const GameData& gameData) {
    return Assemble([&]() -> HeroVisualController& {
        SceneObject& figure = AddElement(parent, "HeroFigure").Place(Anchor::Bottom, {0, 0}, {0, 0});
        auto& model = AddElement(figure, "Model").SetSize(Vec2(0)).Add<HeroModel>();
        model.interfaceScale = height / HeroModel::Height;
        model.Object().SetLocalScale(*model.interfaceScale);
        BuildRig(model);
        // Keeps the figure moving when game time is slowed or stopped.
        model.animator->unscaledTime = true;
        return AddHeroControllers(model, gameData);
    });
}

}  // namespace quenvald
