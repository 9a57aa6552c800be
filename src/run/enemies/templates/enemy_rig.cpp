/*
 * Builds the tree of nodes and sprites that makes up an enemy, and returns pointers to the parts
 * that other code drives. The nesting lets several motions add up: the pose scales about the foot,
 * while flinches and the limbs move about the core inside it. Body and coloured limbs share one
 * material with its own shading, so one change of tint or glow reaches them together. Pointers for
 * parts a look does not have stay null, such as jelly, turret and muzzle. Node names matter,
 * because the animation clips look the nodes up by them.
 */
#include "run/enemies/templates/enemy_rig.h"

#include "platform/app/application.h"
#include "platform/effects/line_renderer.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/world_label.h"
#include "run/arena/layers.h"
#include "run/enemies/presentation/hp_bar_renderer.h"
#include "run/enemies/templates/enemy_template.h"

namespace quenvald {
namespace {

using Role = EnemyPart::Role;

// A full tint would colour the whites of the eyes too.
constexpr float TintStrength = 0.3f;
// How far an element colours the body beneath its glow.
constexpr float GlowTintStrength = 0.2f;
constexpr Color Warning = Color::Rgb(0xff3b4a);

SceneObject& AddNode(SceneObject& parent, std::string name, Vec2 place = Vec2(0)) {
    SceneObject& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(Vec3(place, 0));
    return node;
}

// Of the enemy's size, and in world units.
constexpr Vec2 IceShare{1.05f, 0.56f};
constexpr float DangerHeight = 260;
const TextStyle HpTextStyle{.size = 12, .outline = 0.13f};

SpriteRenderer& AddSprite(SceneObject& object, Sprite picture, int layer, int order = 0) {
    auto& sprite = object.Add<SpriteRenderer>(picture);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    // Drawn at its plain size by default; AddPart raises this for enemies that grow, so that their
    // pictures stay sharp.
    sprite.rasterScale = 1;
    return sprite;
}

// Small enemies are painted over large ones. The parts of one share an order, and so stay together in a crowd.
int PaintOrder(const EnemyTemplate& look) {
    // A size of 56 gives -56 and a size of 120 gives -120, so the smaller one comes later and lies
    // on top.
    return -RoundToInt(look.size);
}

Shade EnemyShading(const ShaderInputs& inputs) {
    Shade shade = StandardShading(inputs);
    // A glow along the edge would eat the ink outline, and a frozen enemy would melt into the sky. It tints instead.
    const Color glow = Lerp(White, shade.rim.WithAlpha(1), shade.rim.a * GlowTintStrength);
    shade.tint = Lerp(White, shade.tint.corners[0], TintStrength) * glow;
    // Cleared only now, since the glow above is taken from it.
    shade.rim = Transparent;
    // The squish is the whole rig's.
    shade.stretch = Vec2(1);
    return shade;
}

std::shared_ptr<Material> MakeSkin(const EnemyTemplate& look) {
    auto skin = std::make_shared<Material>();
    skin->shading = EnemyShading;
    // All but white. It is there for its hue, about which the shades vary.
    skin->SetColor(shader::Tint, Color::FromHsv({look.color.ToHsv().hue, 0.01f, 1}));
    return skin;
}

SceneObject& AddJoint(SceneObject& core, const EnemyTemplate& look, std::size_t index, bool isTwin) {
    const EnemyPart& part = look.parts[index];
    SceneObject* parent = &core;
    // AddModel has to make the Shield node before the first such part arrives here, or the lookup
    // finds nothing to hang it on.
    if (part.role == Role::Shield || part.role == Role::Cracks) parent = core.FindDescendant(enemy_node::Shield);
    if (isTwin) {
        parent = &AddNode(*parent, "Mirror");
        // The mirror node flips everything below it, so the twin can use the same joint position
        // and the same keys as the first part.
        parent->SetLocalScale({-1, 1, 1});
    }
    // The pupils turn about a point GazeReach above the core's centre, whatever joint the look
    // gives them.
    const Vec2 joint = part.role == Role::Pupils ? Vec2(0, GazeReach) : part.joint;
    return AddNode(*parent, part.role == Role::Rage ? enemy_node::Rage : enemy_node::Joint(index, isTwin), joint);
}

void AddPart(EnemyRig& rig, SceneObject& joint, const EnemyTemplate& look, const EnemyPart& part) {
    SpriteRenderer& sprite = AddSprite(joint, part.picture, SortingLayers::Agents, PaintOrder(look));
    // Pins the picture's natural size, which the pivot and the reach below need as a set value.
    sprite.size = sprite.Size();
    sprite.rasterScale = look.growth;
    // Puts the pivot on the joint while the picture stays at its centre. With the joint at x = 10,
    // the centre at 20 and a width of 20, the pivot is 0.5 - 10 / 20 = 0, the left edge.
    sprite.pivot = 0.5f + (Vec2(joint.LocalPosition()) - part.centre) / *sprite.size;
    // The farthest any part extends sideways from the middle: a centre at 20 and a width of 20
    // reach 30.
    rig.reach = std::max(rig.reach, std::abs(part.centre.x) + sprite.size->x / 2);

    if (part.role == Role::Body) {
        rig.body = &sprite;
    } else if (TakesBodyColor(part)) {
        rig.limbs.push_back(&sprite);
    }
    if (part.role == Role::Pupils) rig.gaze = &joint;
    if (part.role == Role::Lids) rig.lids.push_back(&joint);
    if (part.role == Role::Roll) rig.roller = &joint;
    if (part.role == Role::Turret) rig.turret = &joint;
    if (part.role == Role::Cracks) rig.cracks = &joint;
    // Unseen until a clip paints it.
    if (part.role == Role::Rage) sprite.color = Transparent;
}

SceneObject& AddModel(EnemyRig& rig, const EnemyTemplate& look) {
    // Visual sits at the body's middle, Pose goes back down to the foot, and Core up again. The
    // offsets cancel out, so the parts are placed about the middle while Pose still scales from
    // the foot.
    rig.visual = &AddNode(*rig.figure, "Visual", {0, look.size / 2});
    SceneObject* foot = nullptr;
    if (look.IsKeptInView()) {
        rig.press = &AddNode(*rig.visual, "Press", {0, -look.size / 2});
        foot = &AddNode(*rig.press, enemy_node::Pose);
    } else {
        foot = &AddNode(*rig.visual, enemy_node::Pose, {0, -look.size / 2});
    }
    // A node of its own, because the squish sets its scale outright every frame and would
    // overwrite that of the pose.
    if (look.isJelly) foot = rig.jelly = &AddNode(*foot, "Jelly");
    rig.core = &AddNode(*foot, enemy_node::Core, {0, look.size / 2});
    SceneObject& core = *rig.core;

    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const EnemyPart& part = look.parts[i];
        const bool isOfShield = part.role == Role::Shield || part.role == Role::Cracks;
        // Shield and cracks share one bubble, made when the first of them turns up, so it is
        // painted before them.
        if (isOfShield && !core.FindDescendant(enemy_node::Shield)) {
            SceneObject& shield = AddNode(core, enemy_node::Shield);
            AddSprite(shield, "enemies/bubble", SortingLayers::Agents, PaintOrder(look)).size = Vec2(look.size * 1.3f);
            rig.reach = std::max(rig.reach, look.size * 1.3f / 2);
        }
        AddPart(rig, AddJoint(core, look, i, false), look, part);
        if (part.mirrored) AddPart(rig, AddJoint(core, look, i, true), look, part);
    }

    const std::shared_ptr<Material> skin = MakeSkin(look);
    // The look needs a part with the Body role, for the body is used here without a check.
    rig.body->SetSharedMaterial(skin);
    for (Renderer* limb : rig.limbs) {
        limb->SetSharedMaterial(skin);
    }
    return core;
}

void AddGroundMarks(EnemyRig& rig, const EnemyTemplate& look) {
    SceneObject& ground = AddNode(*rig.figure, "Shadow");
    rig.shadow = &AddSprite(ground, "enemies/shadow", SortingLayers::Shadows);
    // A size of 56 gives a shadow of 56 by about 9.5; the fixed 5 keeps that of a tiny enemy from
    // becoming a line.
    rig.shadow->size = Vec2(look.size, 5 + look.size * 0.08f);
    if (!look.isCrusher) return;

    auto& danger = AddSprite(AddNode(ground, enemy_node::Danger), "enemies/danger", SortingLayers::Warnings);
    danger.size = Vec2(look.size, DangerHeight);
    // Anchored at the middle of its lower edge, so the strip extends upward from the shadow's
    // node.
    danger.pivot = {0.5f, 0};
    danger.color = Transparent;
}

void AddHpBar(EnemyRig& rig, const EnemyTemplate& look) {
    SceneObject& bar = AddNode(*rig.figure, "HpBar", {0, look.size * 1.18f + 6});
    rig.hpBar = &bar.Add<HpBarRenderer>();
    // A size of 56 keeps the bar as it is. At 28 the factor would be 0.5 and is held at 0.85, and
    // at 112 it would be 2 and is held at 1.4. Bosses always get 2.
    rig.hpBar->size *= look.isBoss ? 2.0f : std::clamp(look.size / 56, 0.85f, 1.4f);
    rig.hpBar->sortingLayer = SortingLayers::AgentLabels;

    // A boss has its number on the bar, others have it 7 units above.
    const Vec2 textPlace(0, look.isBoss ? 0 : 7);
    rig.hpText = &AddNode(bar, "HpText", textPlace).Add<WorldLabel>("", HpTextStyle);
    rig.hpText->sortingLayer = SortingLayers::AgentLabels;
    rig.hpText->sortingOrder = 1;
}

void AddGun(EnemyRig& rig, SceneObject& core, const EnemyTemplate& look) {
    // The look gives the muzzle in the core's space. Under a turret its place must be relative to
    // that: a muzzle at (0, 30) on a turret at (0, 20) goes to (0, 10), and then swings with it.
    const Vec2 origin = rig.turret ? rig.turret->LocalPosition() : Vec3(0);
    rig.muzzle = &AddNode(rig.turret ? *rig.turret : core, "Muzzle", *look.muzzle - origin);
    auto& charge = AddSprite(AddNode(*rig.muzzle, enemy_node::Charge), "enemies/charge", SortingLayers::AgentLabels);
    charge.color = Transparent;

    SceneObject& scope = AddNode(*rig.muzzle, "AimLine");
    rig.aimLine = &scope.Add<LineRenderer>(RibbonStyle{.color = Warning, .softness = 0.3f});
    rig.aimLine->sortingLayer = SortingLayers::Warnings;
}

}  // namespace

// Used by the rig and the clips alike, so part 3 is Part3 and its twin Twin3 in both. The index is
// the part's place in the look's list.
std::string enemy_node::Joint(std::size_t index, bool isTwin) {
    return (isTwin ? "Twin" : "Part") + std::to_string(index);
}

void PrewarmRigMarks(const EnemyTemplate& look) {
    Atlas& atlas = App().graphics->atlas;
    // The sizes here repeat those the sprites get when the rig is built, turned into canvas units.
    // They have to change together.
    atlas.Prewarm("enemies/ice", IceShare * look.size * CanvasUnitsPerWorldUnit);
    if (look.isCrusher) atlas.Prewarm("enemies/danger", Vec2(look.size, DangerHeight) * CanvasUnitsPerWorldUnit);
    if (look.muzzle) atlas.Prewarm("enemies/reticle");
    // The hit points of one that grows grow with it, beyond the sizes that all enemies' are prewarmed at.
    if (look.growth > 1) {
        TextStyle grown = HpTextStyle;
        grown.size *= CanvasUnitsPerWorldUnit * look.growth;
        PrewarmText("-,0123456789", grown, GlyphSizes::Stepped);
    }
}

EnemyRig BuildEnemyRig(SceneObject& root, const EnemyTemplate& look) {
    EnemyRig rig;
    // The root is at the enemy's middle and the figure's origin at its foot, so heights below the
    // figure count up from the ground it stands on.
    rig.figure = &AddNode(root, "Figure", {0, -look.size / 2});
    SceneObject& core = AddModel(rig, look);
    AddGroundMarks(rig, look);
    AddHpBar(rig, look);

    rig.lootHalo = &AddNode(*rig.figure, "LootHalo", {0, look.size / 2});
    // One layer below the agents, so the halo of one enemy never covers another. A size of 56
    // gives a halo of 108.
    AddSprite(*rig.lootHalo, "enemies/loot_halo", SortingLayers::Agents - 1).size = Vec2(look.size * 1.5f + 24);

    // Hung on the core, so the ice follows the body's poses and flinches.
    rig.ice = &AddNode(core, "Ice", {0, -look.size * 0.42f});
    AddSprite(*rig.ice, "enemies/ice", SortingLayers::Agents, PaintOrder(look)).size = IceShare * look.size;

    rig.lightning =
        &root.Add<LineRenderer>(RibbonStyle{.width = 14, .color = Color::Rgb(0xfff56b, 0.3f), .softness = 1});
    rig.lightning->sortingLayer = SortingLayers::AgentLabels;

    if (look.muzzle) {
        AddGun(rig, core, look);
        // On the root rather than the muzzle, so it does not swing with the turret as the aiming
        // line does.
        rig.reticle = &AddNode(root, "Reticle");
        AddSprite(*rig.reticle, "enemies/reticle", SortingLayers::Projectiles);
    }
    return rig;
}

bool TakesBodyColor(const EnemyPart& part) {
    using enum EnemyPart::Role;
    // These roles keep the colours of their pictures. AddPart takes the body out first, so it is
    // not listed among the limbs though it passes this test.
    return part.role != Pupils && part.role != Lids && part.role != Cracks && part.role != Rage && part.role != Shield;
}

}  // namespace quenvald
