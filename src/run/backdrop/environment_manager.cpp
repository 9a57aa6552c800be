/*
 * Keeps the look of the backdrop in step with a run. Loading a chapter puts its pictures on the
 * layers and sets a time of day; later stages start a routine that moves the light on and lowers
 * the layers. Light always goes through TransitionFromtToTime, which blends two times of day and
 * writes the result to a property block, to materials and to the fogs' colours. Materials are made
 * private before the manager first writes to them, whether Started or LoadChapterAssets comes
 * first.
 */
#include "run/backdrop/environment_manager.h"

#include <initializer_list>
#include <utility>

#include "platform/core/log.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "progression/catalog/chapter_data.h"
#include "run/backdrop/backdrop_layer.h"
#include "run/backdrop/backdrop_shading.h"
#include "run/context/game_context.h"

namespace quenvald {
namespace {

using Light = EnvironmentTimeOfDay;

constexpr int StepsPerTimeOfDay = 8;
constexpr float Step = 1.0f / StepsPerTimeOfDay;

// The light part of the way from one time of day to another.
struct LightBlend {
    const Light& from;
    const Light& to;
    float t;

    // Takes a pointer to a field, so colours and floats go through the same blend and each
    // parameter needs only one line in a Write function.
    template <class Value>
    Value operator()(Value Light::*field) const {
        return Lerp(from.*field, to.*field, t);
    }
};

void WriteDiffuseLight(PropertyBlock& target, const LightBlend& light) {
    target.SetColor(shader::AmbientColor, light(&Light::ambientColor));
    target.SetColor(shader::LightColor, light(&Light::lightColor));
    target.SetColor(shader::RimColor, light(&Light::rimColor));
    target.SetColor(shader::ShadowColor, light(&Light::shadowColor));
    target.SetColor(shader::ScreenTop, light(&Light::gradientTop));
    target.SetColor(shader::ScreenBottom, light(&Light::gradientBottom));
    target.SetColor(shader::FogColor, light(&Light::fog));
    target.SetColor(shader::WindowsColor, light(&Light::windowsColor));
    target.SetFloat(shader::ShadowIntensity, light(&Light::shadowIntensity));
    target.SetFloat(shader::ShadowContrast, light(&Light::shadowContrast));
}

void WriteGleam(PropertyBlock& target, const LightBlend& light) {
    target.SetFloat(shader::SpecIntensity, light(&Light::specularIntensity));
    target.SetFloat(shader::SecondarySpecIntensity, light(&Light::secondSpecularIntensity));
    target.SetFloat(shader::SpecPower, light(&Light::glossiness));
    target.SetFloat(shader::SecondarySpecPower, light(&Light::secondaryGloss));
    target.SetColor(shader::SpecularColor, light(&Light::specularColor));
}

void WriteSky(PropertyBlock& target, const LightBlend& light) {
    target.SetColor(shader::TopColor, light(&Light::skyTopColor));
    target.SetColor(shader::BottomColor, light(&Light::skyBottomColor));
    target.SetFloat(shader::SkyGradientPow, light(&Light::skyGradientPower));
    target.SetFloat(shader::SkyGradientMult, light(&Light::skyGradientMultiply));
    target.SetFloat(shader::StarsIntensity, light(&Light::skyStarsIntensity));
}

void WriteClouds(PropertyBlock& target, const LightBlend& light) {
    target.SetColor(shader::CloudColor, light(&Light::cloudsMainColor));
    target.SetColor(shader::CloudAccentColor, light(&Light::cloudsAccentColor));
    target.SetFloat(shader::BlendAddRatio, light(&Light::cloudsBlendAddRatio));
}

void WriteTextures(PropertyBlock& target, const EnvironmentChapterAssets& assets) {
    target.SetSprite(shader::Diffuse, assets.towerDiffuse);
    target.SetSprite(shader::Normal, assets.towerNormal);
}

void SetHeight(SceneObject& layer, float y) {
    const Vec3 position = layer.LocalPosition();
    layer.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

EnvironmentManager::TimeOfDay EnvironmentManager::TimeofDayFromIndex(int index) {
    return index == 0 ? TimeOfDay::Day : index == 1 ? TimeOfDay::Dusk : TimeOfDay::Night;
}

EnvironmentManager::TimeOfDay EnvironmentManager::NextTimeOfDay(TimeOfDay tod) {
    // Stepping by one relies on the enum's values running Day 0, Dusk 1, Night 2.
    return tod == TimeOfDay::Night ? TimeOfDay::Day : TimeofDayFromIndex(static_cast<int>(tod) + 1);
}

void EnvironmentManager::Started() {
    if (!gameContext) gameContext = FindComponent<GameContext>();
    MakeMaterialsPrivate();
}

void EnvironmentManager::OnChapterLoad() {
    if (!gameContext) {
        LoadChapterAssets(*fallbackEnvironementData);
        return;
    }
    const EnvironmentChapterAssets* assets = gameContext->CurrentChapter().environmentChapterAssets;
    if (!assets) {
        Log::Info("No EnvironmentChapterAssets set on the chapter data !");
        return;
    }
    LoadChapterAssets(*assets);
    // LoadChapterAssets ends at Day, so the chapter's own start has to be applied after it.
    _currentTimeOfDay = assets->startTimeOfDay;
    ApplyTimeOfDay(_currentTimeOfDay);
}

void EnvironmentManager::OnLevelStarted(int index) {
    // Stage 0 keeps the look that the load has set, and before a load there is no light to blend.
    if (index == 0 || !_currentChapterAssets) return;
    // A stage can be won before its blend is over.
    StopAllRoutines();
    StartRoutine(BlendToStage(index));
}

void EnvironmentManager::LoadChapterAssets(const EnvironmentChapterAssets& assets) {
    // Only the address is kept, so the assets must stay alive while the manager uses them.
    _currentChapterAssets = &assets;
    foreground->sprite = assets.towerForeground;
    middleground->sprite = assets.towerMiddleground;
    backgroundMatte->sprite = assets.towerMatte;
    tower->sprite = assets.towerBackground;
    for (SpriteRenderer* cloud : clouds) {
        cloud->sprite = assets.towerClouds;
    }

    MakeMaterialsPrivate();
    // Written through the props but read by the tower's coats, as the two layers share this
    // material.
    WriteTextures(*props->SharedMaterial(), assets);
    backgroundMatte->SharedMaterial()->SetSprite(shader::MainTex, assets.towerDiffuse);
    if (isEndless) {
        WriteTextures(*foreground->SharedMaterial(), assets);
        foreground->SharedMaterial()->SetSprite(shader::MainTex, assets.towerDiffuse);
    }

    // A run keeps the props that its chapter's pictures are loaded with.
    _currentPropsIndex = 0;
    // With no sprite to fade from, FadeTo shows the new props at once instead of blending from the
    // last chapter's.
    props->sprite = {};
    SwapPropsMesh();
    _currentTimeOfDay = TimeOfDay::Day;
    ApplyTimeOfDay(_currentTimeOfDay);
}

void EnvironmentManager::SwapPropsMesh() {
    if (!_currentChapterAssets) return;
    // Steps first and then wraps: with three entries, 2 is followed by 0, and a single entry stays
    // at 0.
    if (++_currentPropsIndex >= std::ssize(_currentChapterAssets->propsMeshes)) _currentPropsIndex = 0;
    props->FadeTo(_currentChapterAssets->GetPropsMesh(_currentPropsIndex));
}

void EnvironmentManager::ApplyTimeOfDay(TimeOfDay tod) {
    TransitionFromtToTime(tod, tod, 0);
}

void EnvironmentManager::TransitionFromtToTime(TimeOfDay from, TimeOfDay to, float t) {
    if (!_currentChapterAssets) return;
    const LightBlend light{LightOf(from), LightOf(to), t};

    // Both calls set the same parameters every time, so nothing of the previous light is left in
    // the block that the four layers get.
    WriteDiffuseLight(_block, light);
    WriteGleam(_block, light);
    for (BackdropLayer* layer : {props, foreground, tower, middleground}) {
        layer->SetPropertyBlock(_block);
    }
    if (isEndless) WriteDiffuseLight(*foreground->SharedMaterial(), light);

    WriteSky(*sky->SharedMaterial(), light);
    // The first cloud stands for the others and for the foreground cloud bank: they use the same
    // material, so one write colours them all.
    WriteClouds(*clouds.front()->SharedMaterial(), light);
    backgroundMatte->SharedMaterial()->SetColor(shader::MainColor, light(&Light::backgroundMatteTint));
    foregroundFog->color = light(&Light::fogForegroundColor);
    gameplayFog->color = light(&Light::fogGameplayColor);
    middlegroundFog->color = light(&Light::fogMiddlegroundColor);
    towerFog->color = light(&Light::fogForegroundTowerColor);
}

void EnvironmentManager::UpdateBackgroundObjectPosition(float progress) {
    // Heights follow from the progress alone and do not add up over calls. With a maximum of 1500
    // and a progress of 0.5 the travel is 750, which puts the tower at -315, the middleground at
    // -105, the matte at -52.5 and the clouds at -22.5.
    const float travel = backgroundParallaxMax * progress;
    SetHeight(*cloudsTransform, -travel * cloudsRatio);
    SetHeight(backgroundMatte->Object(), -travel * matteRatio);
    SetHeight(tower->Object(), -travel * towerRatio);
    SetHeight(middleground->Object(), -travel * middleRatio);
    // These wait below the floor and well up towards the end of the climb.
    const float depth = 1 - progress * progress * progress;
    // With the same maximum they start at -270, have risen only to -236.25 halfway, and reach 0 at
    // the end.
    SetHeight(*foregroundCloudsTransform, -depth * backgroundParallaxMax * foregroundcloudsRatio);
}

void EnvironmentManager::MakeMaterialsPrivate() {
    if (std::exchange(_instancedMaterialsApplied, true)) return;
    const std::vector<Renderer*> renderers = Object().FindAllInChildren<Renderer>();
    // One owner for each material that the manager writes to; the props stand for the tower and
    // the middleground too. The list of clouds must not be empty.
    for (Renderer* owner : std::initializer_list<Renderer*>{props, backgroundMatte, clouds.front(), foreground, sky}) {
        // Held by value, since the owner's own pointer is replaced in the loop below while later
        // renderers still have to be compared with the old material.
        const std::shared_ptr<Material> shared = owner->SharedMaterial();
        const auto copy = std::make_shared<Material>(*shared);
        // Those that shared the old material get the same copy, so a write through one owner still
        // reaches the rest.
        for (Renderer* renderer : renderers) {
            if (renderer->SharedMaterial() == shared) renderer->SetSharedMaterial(copy);
        }
    }
}

// Needs a loaded chapter with all three lights set, as nothing is checked here.
const EnvironmentTimeOfDay& EnvironmentManager::LightOf(TimeOfDay tod) const {
    if (tod == TimeOfDay::Day) return *_currentChapterAssets->day;
    return tod == TimeOfDay::Dusk ? *_currentChapterAssets->dusk : *_currentChapterAssets->night;
}

Routine EnvironmentManager::BlendToStage(int index) {
    _transitionStart = _transitionTarget;
    _transitionTarget += Step;
    if (++_currentIndex > StepsPerTimeOfDay) {
        _currentTimeOfDay = NextTimeOfDay(_currentTimeOfDay);
        _transitionStart = 0;
        _transitionTarget = Step;
        _currentIndex = 0;
    }

    // Starts from where the layers stand, which is short of the last target if that blend was cut
    // off.
    const float startProgress = _currentChapterProgress;
    // Stage 5 of 20 gives 0.25. The clamp holds the layers at 1 when a run goes past the chapter's
    // number of stages.
    const float targetProgress = Clamp01(static_cast<float>(index) / static_cast<float>(numberOfLevelsInChapter));
    for (float timer = 0; timer < transitionDuration;) {
        timer += Time::DeltaTime();
        const float share = timer / transitionDuration;
        TransitionFromtToTime(_currentTimeOfDay, NextTimeOfDay(_currentTimeOfDay),
                              Lerp(_transitionStart, _transitionTarget, share));
        // Stored on every pass, so the next blend can take over from here if this one is stopped.
        _currentChapterProgress = Lerp(startProgress, targetProgress, share);
        UpdateBackgroundObjectPosition(_currentChapterProgress);
        co_await NextFrame;
    }
}

}  // namespace quenvald
