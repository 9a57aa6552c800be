/*
 * Builds the animation layers of an enemy from its look, and the clips of the aiming line. Clips
 * find their targets by node name, so the names must be those that the rig gives its nodes. Pose
 * clips work on the Pose node about the foot, while flinch, attack and lean work on the Core node
 * inside it; in this way a landing and a hit can show together. MakeEnemyClips joins the layers,
 * adding attack, shield and limb loops only where the look has something for them to move.
 */
#include "run/enemies/templates/enemy_clips.h"

#include "platform/graphics/sprite_renderer.h"
#include "run/enemies/presentation/enemy_aim_line.h"
#include "run/enemies/presentation/enemy_clip_names.h"
#include "run/enemies/templates/enemy_rig.h"
#include "run/enemies/templates/enemy_template.h"

namespace quenvald {
namespace {

namespace clip = enemy_clip;
namespace node = enemy_node;
using Role = EnemyPart::Role;

constexpr auto Paint = &SpriteRenderer::color;
constexpr Color Faint = White.WithAlpha(0.45f);
constexpr auto Linear = Curve::Shape::Linear;

// A common enemy swells to 1.3 by 1.15 and shrinks to 0.6 within 0.1 s. A boss shakes by a growing
// angle, from 4 to 7 degrees, while it throbs, and swells once more at the end.
AnimationClip DeathClip(const EnemyTemplate& look) {
    AnimationClip death(clip::Death);
    if (!look.isBoss) return death.Scale(node::Pose, {{0, {1.3f, 1.15f}}, {0.1f, 0.6f}}).FadeIn(0);

    // clang-format off
    death.Scale(node::Pose, {{0, 1}, {0.15f, {1.12f, 0.9f}}, {0.4f, {0.92f, 1.1f}}, {0.65f, {1.15f, 0.92f}},
                             {0.85f, 0.85f}, {1.1f, 1.3f}})
        .Turn(node::Pose, {{0, 0}, {0.1f, 4}, {0.2f, -4}, {0.3f, 5}, {0.4f, -5}, {0.5f, 6}, {0.6f, -6}, {0.7f, 7},
                           {0.8f, -7}, {0.9f, 0}});
    // clang-format on
    for (const float time : {0.0f, 0.14f, 0.3f, 0.42f, 0.56f, 0.68f, 0.8f}) {
        // The blasts are only events here; a listener has to turn them into something seen. The
        // last comes at 0.8 s, before the final swelling ends at 1.1 s.
        death.Event(time, clip::Blast);
    }
    return death;
}

void AddCrusherClips(std::vector<AnimationClip>& clips) {
    // clang-format off
    clips.push_back(AnimationClip(clip::ReadyFall).Loop()
        .Set<Paint>(node::Rage, {{0, Transparent}, {0.35f, Faint}, {0.7f, Transparent}}));
    // It shudders while it hangs, then stretches as it comes down.
    clips.push_back(AnimationClip(clip::Fall)
        .Move(node::Pose, {{0, {}}, {0.06f, {-3, 2}}, {0.12f, {3, 4}}, {0.18f, {-3, 6}}, {0.24f, {3, 8}},
                           {0.3f, {-2, 9}}, {0.36f, {2, 9}}, {0.55f, {}}})
        .Scale(node::Pose, {{0, 1}, {0.35f, {1.06f, 0.93f}}, {0.65f, {0.93f, 1.12f}}})
        .Set<Paint>(node::Rage, {{0, White}})
        .Set<Paint>(node::Danger, {{0, White}, {0.12f, Faint}, {0.24f, White}, {0.36f, Faint}, {0.48f, White}}));
    // No fade in, because blending from the stretched fall would blur the first frame, which is
    // the flattest one.
    clips.push_back(AnimationClip(clip::FallImpact).FadeIn(0)
        .Scale(node::Pose, {{0, {1.25f, 0.72f}}, {0.12f, {0.96f, 1.05f}}, {0.25f, 1}}));
    clips.push_back(AnimationClip(clip::Climb).Loop().Turn(node::Pose, {{0, -2}, {0.25f, 2}, {0.5f, -2}}));
    // clang-format on
}

AnimationLayer PoseLayer(const EnemyTemplate& look) {
    // How far a landing flattens the body. At 0.28 it starts at 1.28 by 0.72, rebounds to 0.86 by
    // 1.17 at 0.14 s and is back at 1 by 0.45 s. Bosses give less and so seem heavier.
    const float give = look.isBoss ? 0.17f : 0.28f;
    // clang-format off
    std::vector<AnimationClip> clips{
        AnimationClip(clip::Idle).Loop().Scale(node::Pose, {{0, 1}, {0.55f, {1.025f, 0.97f}}, {1.1f, 1}}),
        AnimationClip(clip::Spawn).FadeIn(0).Then(clip::Idle)
            .Scale(node::Pose, {{0, 0.6f}, {0.12f, {1.08f, 1.2f}}, {0.22f, {1.04f, 0.94f}}, {0.32f, 1}}),
        AnimationClip(clip::Bounce).FadeIn(0).Then(clip::Idle)
            .Scale(node::Pose, {{0, {1 + give, 1 - give}}, {0.14f, {1 - give / 2, 1 + give * 0.6f}}, {0.45f, 1}})
            .Move(node::Pose, {{0, {}}, {0.04f, {0, -8}}, {0.14f, {}}}),
        DeathClip(look),
    };
    // clang-format on
    if (look.isCrusher) AddCrusherClips(clips);
    return {.clips = std::move(clips)};
}

AnimationLayer FlinchLayer(const EnemyTemplate& look) {
    const float give = look.isBoss ? 0.035f : 0.1f;
    // A positive squash widens and flattens, a negative one narrows and stretches. For a common
    // enemy a critical hit starts at 1.2 by 0.8, and striking the player at 0.8 by 1.2 with a
    // downward push. Each returns to Calm, the layer's resting clip, which moves nothing.
    const auto flinch = [](Symbol name, float squash, float lift) {
        return AnimationClip(name)
            .FadeIn(0)
            .Then("Calm")
            .Scale(node::Core, {{0, {1 + squash, 1 - squash}}, {0.16f, 1}})
            .Move(node::Core, {{0, {0, lift}}, {0.16f, {}}});
    };
    return {.clips = {AnimationClip("Calm"), flinch(clip::Flinch, give, 3), flinch(clip::CritHit, give * 2, 7),
                      flinch(clip::HitPlayer, -give * 2, -5)}};
}

AnimationLayer AttackLayer(const EnemyTemplate& look) {
    // clang-format off
    AnimationClip windUp = AnimationClip(clip::WindUp)
        .Scale(node::Core, {{0, 1}, {0.5f, {1.14f, 1.08f}}})
        .Turn(node::Core, {{0, 0}, {0.15f, 2}, {0.25f, -3}, {0.35f, 4}, {0.43f, -4}, {0.5f, 4}, {0.57f, -4}, {0.64f, 0}})
        .Set<Paint>(node::Charge, {{0, Transparent}, {0.12f, White}})
        .Scale(node::Charge, {{0, 0.4f}, {0.25f, 0.8f}, {0.35f, 0.65f}, {0.5f, 1}, {0.58f, 0.85f}, {0.7f, 1.05f}});
    // The recoil starts at its narrowest without a fade, so that it breaks off the wind-up at the
    // moment of the shot, and then returns the layer to Holstered.
    AnimationClip launch = AnimationClip(clip::LaunchProjectile).FadeIn(0).Then(clip::Holstered)
        .Scale(node::Core, {{0, {0.88f, 1.12f}}, {0.25f, 1}})
        .Move(node::Core, {{0, {}}, {0.05f, {0, 7}}, {0.3f, {}}});
    // clang-format on
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        // Barrels and turrets also kick on their own joints, on top of the recoil of the whole
        // core.
        if (look.parts[i].role != Role::Barrel && look.parts[i].role != Role::Turret) continue;
        launch.Scale(node::Joint(i), {{0, {1.2f, 0.75f}}, {0.25f, 1}});
    }
    // Additive, because the flinch and lean layers move the same Core node and must still show
    // during a wind-up.
    return {.clips = {AnimationClip(clip::Holstered), windUp, launch}, .additive = true};
}

// The layer starts without a shield and moves to Shielded once the HasGunShield flag is true. A
// blocked shot returns to Shielded, but the destroyed clip names no follower, so the bubble stays
// hidden after it.
AnimationLayer ShieldLayer() {
    // clang-format off
    return {
        .clips = {
            AnimationClip("Unshielded").Show(node::Shield, {{0, false}}),
            AnimationClip("Shielded"),
            AnimationClip(clip::ShootBlocked).FadeIn(0).Then("Shielded")
                .Scale(node::Shield, {{0, {1.06f, 0.92f}}, {0.15f, 1}}),
            AnimationClip(clip::GunShieldDestroyed).Show(node::Shield, {{0, false}}),
        },
        .transitions = {{"Unshielded", "Shielded", {IfTrue(clip::HasGunShield)}}},
    };
    // clang-format on
}

// The loop of a part that never rests, if it is one.
std::optional<AnimationClip> LimbLoop(const EnemyTemplate& look, std::size_t index) {
    const EnemyPart& part = look.parts[index];
    const float beat = look.isBoss ? 0.8f : 0.45f;
    AnimationClip loop(node::Joint(index));
    // Both twins go into one clip with the same keys. The twin hangs under a node scaled by -1 in
    // x, so equal angles turn the two in opposite ways and the pair stays symmetrical.
    for (int side = 0; side < (part.mirrored ? 2 : 1); ++side) {
        const Symbol joint = node::Joint(index, side == 1);
        switch (part.role) {
            case Role::Wing:
                // Down fast and up slower: for a common enemy 0.18 s from 18 to -30 degrees, then
                // 0.27 s back.
                loop.Turn(joint, {{0, 18}, {beat * 0.4f, -30}, {beat, 18}});
                break;
            case Role::Buzz:
                loop.Turn(joint, {{0, 10}, {0.06f, -16}, {0.12f, 10}});
                break;
            case Role::Sway:
                loop.Turn(joint, {{0, -7}, {beat * 1.3f, 7}, {beat * 2.6f, -7}});
                break;
            case Role::Pulse:
                loop.Scale(joint, {{0, {1.04f, 0.95f}}, {beat * 0.7f, {0.96f, 1.06f}}, {beat * 1.4f, {1.04f, 0.95f}}});
                break;
            case Role::Spin:
                // Larger wheels turn more slowly: a size of 56 takes 4 s for a turn. The curve is
                // linear so that the speed does not dip where the loop closes.
                loop.Turn(joint, {{0, 0}, {look.size / 14, -360}}, Linear);
                break;
            default:
                return std::nullopt;
        }
    }
    return loop.Loop();
}

// It leans into its way. The velocity comes in with the opposite sign.
AnimationLayer LeanLayer(const EnemyTemplate& look) {
    const float lean = look.isBoss || look.isCrusher ? 4 : 12;
    // The keys stand at velocities, not seconds. With a lean of 12, a VelX of 1 lies halfway
    // between 0 and 2 and gives 6 degrees.
    return {.clips = {AnimationClip("Lean").Turn(node::Core, {{-2, -lean}, {2, lean}}, Linear).DrivenBy(clip::VelX)},
            .additive = true};
}

}  // namespace

Animations MakeEnemyClips(const EnemyTemplate& look) {
    std::vector<AnimationLayer> layers{PoseLayer(look), FlinchLayer(look), LeanLayer(look)};
    // The attack clips paint the Charge node, which the rig makes only for a look with a muzzle.
    if (look.muzzle) layers.push_back(AttackLayer(look));
    if (look.Has(Role::Shield)) layers.push_back(ShieldLayer());
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        // Each moving part has a layer to itself, so its loop runs on whatever the pose or the
        // attack is playing.
        if (const auto loop = LimbLoop(look, i)) layers.push_back({.clips = {*loop}});
    }
    return MakeLayeredAnimations(std::move(layers));
}

// The clips are the same for all enemies, so they are made at the first call and shared after
// that.
Animations AimLineClips() {
    // clang-format off
    static const Animations clips = MakeAnimations({.clips = {
        AnimationClip("Hidden"),
        AnimationClip(EnemyAimLine::ShowClip).Loop().FadeIn(0)
            .Set<&EnemyAimLine::lineWidth>("", {{0, 5}, {0.09f, 2}, {0.18f, 5}}),
        AnimationClip(EnemyAimLine::ShootClip).Then("Hidden").Set<&EnemyAimLine::lineWidth>("", {{0, 9}, {0.1f, 0}}),
    }});
    // clang-format on
    return clips;
}

}  // namespace quenvald
