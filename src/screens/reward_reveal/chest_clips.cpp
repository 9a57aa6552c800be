/*
 * Describes the chest's motion as five clips that address the rig's parts by name. Fall leads into
 * Fidget, which loops until another clip is played; Open and Drop both lead into Shine, the loop
 * of the open chest. Fall, Open and Drop also raise the events that effects are timed by. Where
 * one clip follows another, its first keys match the pose the last one ended in, so those values
 * have to be changed together.
 */
#include "screens/reward_reveal/chest_clips.h"

#include "platform/ui/image.h"
#include "screens/reward_reveal/chest_model_data.h"

namespace quenvald {
namespace {

// Touch-down: the body's arrival, the start of its squash, the shadow's full size and the Land
// event share this time.
constexpr float LandTime = 0.24f;
// Open's keys around the burst are offsets from this time. It has to stay above 0.43, the last
// fixed key of the rattle, for the keys to remain in order.
constexpr float BurstTime = 0.5f;
// Open's last key and WhileOpen both use this place and tilt; if they differed, the lid would jump
// when Shine takes over.
constexpr AnimationClip::Offset LooseLidPlace{34, 84};
constexpr float LooseLidTilt = -17;
constexpr float OpenGlowScale = 1.5f;

AnimationClip Fall() {
    // The steps are linear, yet the fall speeds up: 320 units in the first 0.14 seconds, then 440
    // in the next 0.1.
    return AnimationClip("Fall")
        .Move("Body", {{0, {0, 760}}, {0.14f, {0, 440}}, {LandTime, {0, 0}}}, Curve::Shape::Linear)
        .Scale("Body", {{0, {0.85f, 1.2f}},
                        {LandTime, {0.85f, 1.2f}},
                        {0.3f, {1.25f, 0.75f}},
                        {0.43f, {0.95f, 1.07f}},
                        {0.55f, 1}})
        .Scale("Shadow", {{0, 0.2f}, {LandTime, 1}})
        .Scale("Glow", {{0, 0}, {LandTime, 0.3f}, {0.55f, 1}})
        .Event(LandTime, ChestEvent::Land)
        .Then("Fidget");
}

// Something inside wants out.
AnimationClip Fidget() {
    // Each track ends on the value it starts with, so the loop has no visible joint.
    return AnimationClip("Fidget")
        .Loop()
        .Scale("Body",
               {{0, 1}, {0.6f, 1}, {0.75f, {1.07f, 0.92f}}, {0.9f, {0.96f, 1.06f}}, {1.1f, {1.04f, 0.96f}}, {1.25f, 1}})
        .Move("Body", {{0.75f, {0, 0}}, {0.92f, {0, 30}}, {1.08f, {0, 0}}})
        .Turn("Body", {{0.78f, 0}, {0.87f, 4}, {0.97f, -4}, {1.08f, 0}})
        .Scale("Glow", {{0, 1}, {0.9f, 1.15f}, {1.7f, 1}});
}

AnimationClip Open() {
    constexpr float T = BurstTime;
    // With T at 0.5 the body is squashed flattest at 0.45, the lids change over at 0.5 and the
    // body is tallest at 0.57. Lid and OpenLid switch on the same key, so neither a gap nor a
    // doubled lid shows.
    return AnimationClip(ChestClip::Open)
        .Turn("Body", {{0, 0}, {0.08f, 4}, {0.15f, -5}, {0.22f, 6}, {0.29f, -7}, {0.36f, 7}, {0.43f, -5}, {T, 0}})
        .Scale("Body", {{0, 1},
                        {T - 0.05f, {1.2f, 0.78f}},
                        {T + 0.07f, {0.88f, 1.22f}},
                        {T + 0.3f, {1.08f, 0.93f}},
                        {T + 0.45f, 1}})
        .Move("Body", {{T - 0.03f, {0, 0}}, {T + 0.12f, {0, 56}}, {T + 0.28f, {0, 0}}})
        .Show("Lid", {{0, true}, {T, false}})
        .Show("OpenLid", {{0, false}, {T, true}})
        .Scale("OpenLid", {{T, {1, 0.4f}}, {T + 0.1f, {1, 1.2f}}, {T + 0.25f, 1}})
        .Move("LooseLid", {{T - 0.03f, {0, 0}}, {T + 0.2f, {20, 220}}, {T + 0.5f, LooseLidPlace}})
        .Turn("LooseLid", {{T - 0.03f, 0}, {T + 0.2f, -40}, {T + 0.5f, LooseLidTilt}})
        .Scale("Glow", {{0, 1}, {T - 0.05f, 0.6f}, {T + 0.12f, 2}, {T + 0.5f, OpenGlowScale}})
        .Show("Mouth", {{0, false}, {T, true}})
        .Show("Radiance", {{0, false}, {T, true}})
        .Scale("Radiance", {{T, 0.2f}, {T + 0.2f, 1.2f}, {T + 0.5f, 1}})
        .Show("Flash", {{0, false}, {T, true}, {T + 0.4f, false}})
        .Scale("Flash", {{T, 0.8f}, {T + 0.2f, 3}})
        .Multiply<&Graphic::color>("Flash", {{T + 0.05f, White}, {T + 0.4f, White.WithAlpha(0)}})
        .Event(T, ChestEvent::Burst)
        .Then("Shine");
}

// What every clip after the opening holds on to.
AnimationClip WhileOpen(Symbol name) {
    return AnimationClip(name)
        .Show("Lid", {{0, false}})
        .Show("OpenLid", {{0, true}})
        .Show("Mouth", {{0, true}})
        .Show("Radiance", {{0, true}})
        .Move("LooseLid", {{0, LooseLidPlace}})
        .Turn("LooseLid", {{0, LooseLidTilt}});
}

AnimationClip Shine() {
    return WhileOpen("Shine")
        .Loop()
        .Scale("Glow", {{0, OpenGlowScale}, {1.2f, 1.7f}, {2.4f, OpenGlowScale}})
        .Scale("Body", {{0, 1}, {1.2f, {0.99f, 1.02f}}, {2.4f, 1}});
}

AnimationClip Drop() {
    // The event falls on the deepest squash, so the reward seems to be pushed out by the rebound.
    return WhileOpen(ChestClip::Drop)
        .Scale("Body", {{0, 1}, {0.07f, {1.12f, 0.86f}}, {0.2f, {0.94f, 1.1f}}, {0.38f, 1}})
        .Scale("Glow", {{0, OpenGlowScale}, {0.12f, 1.9f}, {0.38f, OpenGlowScale}})
        .Event(0.07f, ChestEvent::Drop)
        .Then("Shine");
}

}  // namespace

const Animations& ChestAnimations() {
    // Built on the first call and shared by every chest. The transitions are empty because clips
    // change through Then or a direct Play.
    static const Animations animations = MakeAnimations({
        .clips = {Fall(), Fidget(), Open(), Shine(), Drop()},
        .transitions = {},
    });
    return animations;
}

}  // namespace quenvald
