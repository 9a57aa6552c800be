/*
 * Reads an enemy's look from its catalog record and turns it into a working agent. Read fills and
 * checks the fields, Link makes the animation clips from them, and Build gives an enemy's root its
 * collider, rig and wiring. The clips are made once per look and handed to each enemy built from
 * it, so Link has to run after Read and before Build.
 */
#include "run/enemies/templates/enemy_template.h"

#include "framework/catalog/record_reader.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/collider.h"
#include "run/arena/layers.h"
#include "run/enemies/agent.h"
#include "run/enemies/templates/enemy_clips.h"
#include "run/enemies/templates/enemy_rig.h"
#include "run/enemies/templates/enemy_wiring.h"

namespace quenvald {
namespace {

// A graze does not count.
constexpr float ColliderShare = 0.94f;

}  // namespace

void EnemyPart::Read(RecordReader& in) {
    using enum Role;
    in.Field("picture", picture).Required();
    // clang-format off
    in.Choice("role", role, {{"Fixed", Fixed}, {"Body", Body}, {"Pupils", Pupils}, {"Lids", Lids}, {"Wing", Wing},
                             {"Buzz", Buzz}, {"Sway", Sway}, {"Pulse", Pulse}, {"Spin", Spin}, {"Roll", Roll},
                             {"Barrel", Barrel}, {"Turret", Turret}, {"Shield", Shield}, {"Cracks", Cracks},
                             {"Rage", Rage}});
    // clang-format on
    in.Field("centre", centre);
    in.Field("joint", joint);
    in.Field("mirrored", mirrored);
}

void EnemyTemplate::Flap::Read(RecordReader& in) {
    in.Field("duration", duration).Above(0);
    in.Field("durationRandom", durationRandom).AtLeast(0);
    in.Field("height", height);
}

bool EnemyTemplate::Has(EnemyPart::Role role) const {
    return std::ranges::find(parts, role, &EnemyPart::role) != parts.end();
}

// The others do not reach far enough past their colliders to be cut by the screen's edge. A shooter's shots start from
// its muzzle, and a crusher's warning marks the ground where it will drop, so their pictures have to stay over their
// colliders.
bool EnemyTemplate::IsKeptInView() const {
    // A boss qualifies even with a growth of 1, and an ordinary enemy does once its growth is
    // above 1, but a muzzle or a crusher's role rules out either.
    return (growth > 1 || isBoss) && !muzzle && !isCrusher;
}

void EnemyTemplate::PrewarmPictures() const {
    Atlas& atlas = App().graphics->atlas;
    for (const EnemyPart& part : parts) {
        // Growth scales the picture up, so it is prepared at the largest size: one 40 units wide
        // with a growth of 1.5 is asked for at 60.
        const Vec2 largest = Pictures().Info(part.picture).size * growth;
        atlas.Prewarm(part.picture, largest);
        if (TakesBodyColor(part)) atlas.Prewarm(part.picture, largest, PictureVariant::Silhouette);
    }
    PrewarmRigMarks(*this);
}

void EnemyTemplate::Read(RecordReader& in) {
    in.Field("size", size).Above(0);
    in.Field("color", color);
    in.Field("gaze", gaze).AtLeast(0);
    in.Field("isJelly", isJelly);
    in.Field("isCrusher", isCrusher);
    in.Field("isBoss", isBoss);
    in.Field("muzzle", muzzle);
    in.Field("flap", flap);
    in.Field("growth", growth).AtLeast(1);
    in.Field("shieldStrength", shieldStrength).AtLeast(1);
    in.Field("parts", parts).Required();
    // This has to follow the reading of the parts, since Has searches that list.
    if (!Has(EnemyPart::Role::Body)) in.faults.Add("one of its parts must be the Body");
}

void EnemyTemplate::Link(AssetManager& /*assets*/, const RecordFaults& /*faults*/) {
    _animations = MakeEnemyClips(*this);
}

void EnemyTemplate::Build(SceneObject& root) const {
    root.layer = Layers::Agent;
    auto& agent = root.Add<Agent>();
    agent.bulletLayer = LayerMask::Of(Layers::Bullet);
    if (isCrusher) {
        // The box takes the full side and the circle a radius, hence the half: a size of 50 gives
        // a side of 47 or a radius of 23.5. The collider must be set before WireEnemy runs,
        // because the wiring may measure it.
        agent.collider = &root.Add<BoxCollider>(Vec2(size * ColliderShare));
    } else {
        agent.collider = &root.Add<CircleCollider>(size * ColliderShare / 2);
    }

    const EnemyRig rig = BuildEnemyRig(root, *this);
    agent.rotationTarget = rig.roller;
    WireEnemy(agent, *this, rig, _animations);
}

}  // namespace quenvald
