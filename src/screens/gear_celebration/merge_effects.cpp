/*
 * Draws the effects around a merging item, driven wholly by the sequence's signals. The beginning
 * lays out one copy for each that the merge requires, each due signal sends one of them to the
 * centre, each arrival throws sparks, and the flash sets off rays, stars and a ring. The waiting
 * list must hold as many copies as due signals will follow, which it does because both sides count
 * to the same required number.
 */
#include "screens/gear_celebration/merge_effects.h"

#include <glm/trigonometric.hpp>

#include "framework/utilities/transform_utils.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "progression/catalog/gear_data.h"
#include "screens/gear_widgets/gear_widget_layouts.h"

namespace quenvald {
namespace {

constexpr float RaysSize = 900;
constexpr float CopySize = 128;
constexpr float FanRadius = 290;
// In degrees: between two copies, and at the most from the first to the last.
constexpr float FanStep = 46;
constexpr float WidestFan = 110;
constexpr float FanSeconds = 0.4f;

ParticleSettings Sparks() {
    return {.sprite = "fx/spark",
            .burst = 16,
            .lifetime = {0.35f, 0.6f},
            .speed = {600, 1000},
            .drag = 2.5f,
            .size = {28, 56},
            .colors = {kit::Palette::Gold, kit::Palette::Cream}};
}

ParticleSettings Stars() {
    return {.sprite = "fx/star",
            .burst = 60,
            .rate = 7,
            .lifetime = {1.1f, 1.9f},
            .speed = {400, 1300},
            .gravity = 320,
            .drag = 2,
            .size = {20, 52},
            .rotation = {0, 360},
            .spin = {-260, 260}};
}

// A single ring that grows from 225 to 900 units over 0.55 seconds.
ParticleSettings Shockwave() {
    return {.sprite = "fx/ring", .burst = 1, .lifetime = 0.55f, .size = 900, .sizeOverLife = {{0, 0.25f}, {1, 1}}};
}

}  // namespace

void MergeEffects::Attached() {
    UiComponent::Attached();
    _rays = &kit::AddRays(Object(), "Rays", RaysSize);
    _shockwave = &AddElement(Object(), "Shockwave").Add<UiParticles>(Shockwave());
    _stars = &AddElement(Object(), "Stars").Add<UiParticles>(Stars());
    _sparks = &AddElement(Object(), "Sparks").Add<UiParticles>(Sparks());
    _copies = &AddElement(Object(), "Copies").Object();

    _sequence->onBegin.Subscribe(*this, &MergeEffects::FanOut);
    _sequence->onCopyDue.Subscribe(*this, &MergeEffects::SendCopy);
    _sequence->onCopyMerged.Subscribe(*_sparks, [this] { _sparks->Play(); });
    _sequence->onFlash.Subscribe(*this, &MergeEffects::Flash);
}

// Clears what an earlier show left, the turned-up rays and any copies, before laying out the new
// fan.
void MergeEffects::FanOut(const GearCelebrationSequence::Merge& merge) {
    _rays->Object().SetLocalScale(0);
    TransformUtils::RemoveAllChildren(*_copies);
    _waiting.clear();

    const auto gaps = static_cast<float>(merge.required - 1);
    // Three copies stand 46 degrees apart, at -46, 0 and 46. Five would spread too wide, so their
    // step shrinks to 110 / 4 = 27.5 and they run from -55 to 55. A lone copy has no gaps: the
    // floor of 1 avoids dividing by zero, and it stands at 0.
    const float step = std::min(FanStep, WidestFan / std::max(gaps, 1.0f));
    for (int index = 0; index < merge.required; ++index) {
        GearContainer& copy = AddGearContainer(*_copies, "Copy", CopySize);
        copy.SetIcon(merge.before->icon);
        copy.SetFrame(merge.oldRarity->gearFrame);
        _waiting.push_back(&copy.Object());

        const float lean = step * (static_cast<float>(index) - gaps / 2);
        // Zero degrees points straight up and a positive lean goes towards negative x. At 46
        // degrees the copy stands near (-209, 201).
        const Vec3 place = Vec3(-std::sin(glm::radians(lean)), std::cos(glm::radians(lean)), 0) * FanRadius;
        TweenLocalPosition(copy.Object(), place, FanSeconds).SetEase(Ease::OutBack);
        // A third of the lean tilts the copies gently: 46 degrees of place give about 15 of tilt.
        TweenRotation(copy.Object(), lean / 3, FanSeconds);
    }
}

// Needs a waiting copy. It leaves the list before it flies, so the list never points to one that
// has been destroyed on arrival.
void MergeEffects::SendCopy(float seconds) {
    SceneObject& copy = *_waiting.back();
    _waiting.pop_back();
    // The time comes from the sequence, so the copy vanishes as the sparks go off.
    TweenLocalPosition(copy, Vec3(0), seconds).SetEase(Ease::InBack).OnComplete([&copy] { copy.Destroy(); });
}

void MergeEffects::Flash(Color color) {
    _rays->color = color;
    TweenScale(_rays->Object(), 1, 0.7f).SetEase(Ease::OutBack);
    // The rarity's colour fills two of the four entries to weigh more than the others. It is set
    // before Play so that this burst has it.
    _stars->settings.colors = {color, color, kit::Palette::Gold, kit::Palette::Cream};
    _stars->Play();
    _shockwave->Play();
}

}  // namespace quenvald
