/*
 * Composes the hero's animation from five layers: legs, facing, arms, recoil, and moments such as
 * a hit or death. Legs, arms and moments change clips by conditions on the HeroParameter values,
 * facing follows one of them directly, and Recoil, Dodge and Hop are there to be played by name.
 * HeroClips builds the bow's set once and makes the other stances from it by replacing three
 * clips, so the clip names tie the layers, the transitions and the overrides together.
 */
#include "run/hero/hero_clips.h"

#include <string_view>

#include "run/hero/hero_animation_controller.h"

namespace quenvald {
namespace {

namespace Parameter = HeroParameter;
constexpr auto Linear = Curve::Shape::Linear;

// In units a frame. The two differ, so that a trembling finger does not make the legs flicker.
constexpr float StartsRunningAt = 0.6f;
constexpr float StopsRunningAt = 0.3f;

AnimationClip Wearing(std::string_view expression, Symbol clipName) {
    AnimationClip clip(clipName);
    for (const char* one : HeroExpressions) {
        // Each picture gets a key and only the named one is shown, so that no other face remains
        // beside it. A name that is not in HeroExpressions would hide them all.
        clip.Show(one, {{0, one == expression}});
    }
    return clip;
}

AnimationLayer LegsLayer() {
    AnimationClip idle("Idle");
    // The first and last keys of each track agree, so the loop has no jump. For 0.12 seconds of
    // every 3.2, blink takes the place of calm.
    idle.Loop()
        .Scale("Torso", {{0, 1}, {0.8f, {0.985f, 1.035f}}, {1.6f, 1}, {2.4f, {0.985f, 1.035f}}, {3.2f, 1}})
        .Turn("Head", {{0, -1.5f}, {1.6f, 2}, {3.2f, -1.5f}})
        .Turn("Cape", {{0, -3}, {0.9f, -10}, {1.6f, -4}, {2.3f, -8}, {3.2f, -3}})
        .Turn("FreeArm", {{0, 0}, {0.8f, -7}, {1.6f, 0}, {2.4f, -7}, {3.2f, 0}})
        .Show("calm", {{0, true}, {2.6f, false}, {2.72f, true}})
        .Show("blink", {{0, false}, {2.6f, true}, {2.72f, false}});

    AnimationClip run("Run");
    // One round is two steps in 0.36 seconds: the legs swing in opposition and the body bobs at
    // each step. A SpeedMultiplier of 2 makes it 0.18 seconds.
    run.Loop()
        .SpeedBy(Parameter::SpeedMultiplier)
        .Move("Torso", {{0, {}}, {0.09f, {0, 2.5f}}, {0.18f, {}}, {0.27f, {0, 2.5f}}, {0.36f, {}}})
        .Turn("NearLeg", {{0, 42}, {0.18f, -42}, {0.36f, 42}})
        .Turn("FarLeg", {{0, -42}, {0.18f, 42}, {0.36f, -42}})
        .Move("NearLeg", {{0, {}}, {0.18f, {-4, 0}}, {0.27f, {-2, 3}}, {0.36f, {}}})
        .Move("FarLeg", {{0, {}}, {0.09f, {2, 3}}, {0.18f, {4, 0}}, {0.36f, {}}})
        .Turn("FreeArm", {{0, -35}, {0.18f, 20}, {0.36f, -35}})
        .Turn("Cape", {{0, -7}, {0.09f, 7}, {0.18f, -7}, {0.27f, 7}, {0.36f, -7}});

    // At a speed of 0.5 neither condition holds, so a running hero runs on and an idle one stays
    // idle.
    return {.clips = {idle, run},
            .transitions = {{"Idle", "Run", {IfAbove(Parameter::Speed, StartsRunningAt)}},
                            {"Run", "Idle", {IfBelow(Parameter::Speed, StopsRunningAt)}}}};
}

// A flat picture cannot turn about its upright axis, so the face slides across the hood and the cape streams behind.
AnimationLayer FacingLayer() {
    AnimationClip face("Face");
    // The keys stand at values of Facing, not at seconds: at 0.5 the lean is -4 degrees and the
    // face is 1.5 to the right. The layer is additive, so the cape's turn here comes on top of the
    // one from the legs.
    face.Turn("Lean", {{-1, 8}, {1, -8}}, Linear).DrivenBy(Parameter::Facing);
    face.Move("Face", {{-1, {-3, 0}}, {1, {3, 0}}}, Linear).DrivenBy(Parameter::Facing);
    face.Move("Expression", {{-1, {-2, 0}}, {1, {2, 0}}}, Linear).DrivenBy(Parameter::Facing);
    face.Turn("Cape", {{-1, 52}, {1, -52}}, Linear).DrivenBy(Parameter::Facing);
    return {.clips = {face}, .additive = true};
}

AnimationClip Carry(float handDegrees) {
    return AnimationClip("Carry").FadeIn(0.1f).Turn("Hand", {{0, handDegrees}});
}

// The weapon goes up over the middle of the head, where the bullets start.
AnimationClip Aim(float handDegrees, float sway) {
    // The clip is named Shoot, as the transitions of ArmsLayer expect. For the throw, 90 with a
    // sway of 12 swings the hand from 78 to 102 degrees and back in half a second, before
    // AttackSpeedMultiplier is applied.
    return Wearing("aim", "Shoot")
        .Loop()
        .FadeIn(0.04f)
        .SpeedBy(Parameter::AttackSpeedMultiplier)
        .Show("Sleeve", {{0, false}})
        .Show("RaisedSleeve", {{0, true}})
        .Move("Hand", {{0, {-19, 44}}})
        .Turn("Hand", {{0, handDegrees - sway}, {0.25f, handDegrees + sway}, {0.5f, handDegrees - sway}})
        .Move("Head", {{0, {-3, -2.5f}}})
        .Turn("Head", {{0, 11}});
}

AnimationClip Recoil(float dip, float flickDegrees) {
    // A dip of 0.05 makes the torso 1.05 wide and 0.95 high, and a negative one stretches it
    // upward. The event sits at 0, so the attack is announced as the clip starts.
    return AnimationClip(HeroClip::Recoil)
        .FadeIn(0)
        .Scale("Torso", {{0, {1 + dip, 1 - dip}}, {0.14f, 1}})
        .Turn("Hand", {{0, flickDegrees}, {0.16f, 0}})
        .Event(0, HeroClipEvent::Attack)
        .Then("Steady");
}

AnimationLayer ArmsLayer() {
    // A hero that dies with the finger down may still have IsShooting set, so death needs its own
    // way out of Shoot and must also bar the way in.
    return {.clips = {Carry(-106), Aim(0, 1)},
            .transitions = {{"Carry", "Shoot", {IfTrue(Parameter::IsShooting), IfFalse(Parameter::Die)}},
                            {"Shoot", "Carry", {IfFalse(Parameter::IsShooting)}},
                            {"Shoot", "Carry", {IfTrue(Parameter::Die)}}}};
}

AnimationClip Hit() {
    // The last key is at 0.3 seconds; the longer duration keeps the pained face up until 0.55.
    return Wearing("ouch", "Hit")
        .FadeIn(0)
        .Scale("Figure", {{0, {1.25f, 0.78f}}, {0.12f, {0.92f, 1.08f}}, {0.26f, 1}})
        .Turn("Figure", {{0, 0}, {0.06f, 10}, {0.16f, -7}, {0.3f, 0}})
        .Lasting(0.55f)
        .Then("None");
}

AnimationClip Die() {
    // No clip is set to follow, so the hero lies there until Die turns false and Rise takes over.
    return Wearing("out", "Die")
        .Move("Figure", {{0, {}}, {0.2f, {8, 30}}, {0.42f, {22, 15}}, {0.52f, {24, 20}}, {0.62f, {25, 15}}})
        .Turn("Figure", {{0, 0}, {0.42f, 84}, {0.52f, 74}, {0.62f, 80}})
        .Turn("FreeArm", {{0, 0}, {0.2f, -90}, {0.6f, 10}})
        .Turn("NearLeg", {{0, 0}, {0.42f, 50}, {0.7f, 15}});
}

AnimationClip Jump(Symbol name, float height) {
    // The figure crouches until 0.1 seconds, is at its highest at 0.3 and lands at 0.5, with a
    // squash just after.
    return Wearing("joy", name)
        .Move("Figure", {{0.1f, {}}, {0.3f, {0, height}}, {0.5f, {}}})
        .Scale("Figure",
               {{0, 1}, {0.1f, {1.15f, 0.84f}}, {0.2f, {0.92f, 1.1f}}, {0.42f, 1}, {0.52f, {1.14f, 0.86f}}, {0.68f, 1}})
        .Turn("FreeArm", {{0.05f, 0}, {0.28f, -62}, {0.68f, 0}})
        .Turn("NearLeg", {{0.1f, 0}, {0.3f, 25}, {0.5f, 0}})
        .Turn("FarLeg", {{0.1f, 0}, {0.3f, -25}, {0.5f, 0}})
        .Then("None");
}

AnimationClip Dodge() {
    return Wearing("joy", HeroClip::Dodge)
        .Scale("Figure", {{0, 1}, {0.08f, {1.15f, 0.72f}}, {0.22f, {1.1f, 0.8f}}, {0.36f, 1}})
        .Turn("Figure", {{0, 0}, {0.1f, 20}, {0.36f, 0}})
        .Then("None");
}

// What happens to the hero, over whatever it is doing.
AnimationLayer MomentsLayer() {
    // An empty source stands for whatever clip is playing. Rise starts only from Die, and the Hit
    // trigger does not interrupt a hero that is down. The level-up event comes at 0.3 seconds, the
    // top of the jump.
    return {
        .clips = {AnimationClip("None"), Hit(), Die(), Dodge(), Jump(HeroClip::Hop, 9), Jump("Rise", 16).FadeIn(0.2f),
                  Jump("LevelUp", 20).Event(0.3f, HeroClipEvent::LevelUp).Lasting(1.1f)},
        .transitions = {{{}, "Die", {IfTrue(Parameter::Die)}},
                        {"Die", "Rise", {IfFalse(Parameter::Die)}},
                        {{}, "Hit", {IfTriggered(Parameter::Hit), IfFalse(Parameter::Die)}},
                        {{}, "LevelUp", {IfTriggered(Parameter::LevelUp)}}}};
}

}  // namespace

const Animations& HeroClips(HeroStance stance) {
    static const Animations bow =
        MakeLayeredAnimations({LegsLayer(),
                               FacingLayer(),
                               ArmsLayer(),
                               {.clips = {AnimationClip("Steady"), Recoil(0.05f, 0)}, .additive = true},
                               MomentsLayer()});
    // The order must be that of HeroStance, whose value is the index; at() throws for a value past
    // the end. The sets last until the program ends, so the returned reference stays good.
    static const std::array byStance{bow, bow->Overriding({Carry(10), Aim(90, 12), Recoil(-0.06f, 70)}),
                                     bow->Overriding({Carry(-34), Aim(0, 4), Recoil(0.08f, -16)})};
    return byStance.at(static_cast<std::size_t>(stance));
}

}  // namespace quenvald
