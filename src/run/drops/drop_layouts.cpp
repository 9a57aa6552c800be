/*
 * Builds the coin and the loot drop in code, as recipes that are run for each copy. Coins are
 * pooled: AddCoinDropSpawner hands their recipe to the spawner, which reuses them. A loot drop is
 * used once and destroys itself when its animation is over. The animations are static, so all
 * copies share one set, and their clips find the parts to move by name, which ties those names to
 * the children added here.
 */
#include "run/drops/drop_layouts.h"

#include "framework/sound/feedback.h"
#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/rigid_body.h"
#include "run/arena/layers.h"
#include "run/drops/coin_drop.h"
#include "run/drops/enemy_drop.h"
#include "run/drops/visual_utilities.h"

namespace quenvald {
namespace {

constexpr float CoinSize = 18;
constexpr int CoinsInReserve = 12;
constexpr float LootSize = 44;
// Sets both the turn of the rays and the life of the object. The other keys of the clip are
// written out and end at 1.9, so a value below that would cut the drop off before it has shrunk
// away.
constexpr float LootSeconds = 2;
constexpr Color Gold = Color::Rgb(0xffd84a);

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Sprite sprite, float size, int sortingLayer) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite);
    picture.size = Vec2(size);
    picture.sortingLayer = sortingLayer;
    return picture;
}

void BuildCoin(SceneObject& root) {
    // The width goes from 1 to 0.3 and back in 0.4 seconds while the height stays, which looks
    // like a turning coin. It scales the child and not the root, because CoinDrop shrinks the root
    // and the two would otherwise overwrite each other.
    static const Animations spin = MakeAnimations(
        {.clips = {AnimationClip("Spin").Loop().Scale("Picture", {{0, 1}, {0.2f, {0.3f, 1}}, {0.4f, 1}})}});

    auto& coin = root.Add<CoinDrop>();
    coin.initialForce = {110, 300};
    coin.sprite = &AddPicture(root, "Picture", "currency/soft", CoinSize, SortingLayers::Drops);
    coin.body = &root.Add<RigidBody>();
    coin.body->gravity = 900;
    // Half of the size, here 9, so that the coin's lower edge and not its centre comes to rest at
    // height 0.
    coin.body->floor = CoinSize / 2;
    root.Add<Animator>(spin);
    BindFeedback(coin.OnPickedUp, {"run/coin", 0.7f});
}

Animations MakeLootAnimations() {
    return MakeAnimations(
        {.clips = {AnimationClip("Drop")
                       .Move("Loot", {{0, {}}, {0.35f, {0, 34}}, {1.4f, {0, 42}}, {1.9f, {0, 110}}})
                       .Scale("Loot", {{0, 0}, {0.2f, 1.25f}, {0.35f, 1}, {1.5f, 1}, {1.9f, 0}})
                       .Turn("Rays", {{0, 0}, {LootSeconds, -120}}, Curve::Shape::Linear)
                       .Scale("Glow", {{0.2f, 1}, {0.8f, 1.7f}})
                       .Multiply<&SpriteRenderer::color>("Glow", {{0.2f, White}, {0.8f, Transparent}})}});
}

void BuildLootDrop(SceneObject& root) {
    static const Animations animations = MakeLootAnimations();

    SceneObject& loot = root.AddChild("Loot");
    auto& rays = AddPicture(loot, "Rays", "ui/rays", LootSize * 2.6f, SortingLayers::Effects);
    rays.color = Gold;
    auto& drop = root.Add<EnemyDrop>();
    // The glow and the icon start without a sprite; EnemyDrop::SetSprite gives both the same one.
    // The glow is added before the icon, on the same sorting layer.
    drop.spriteRendererGlow = &AddPicture(loot, "Glow", {}, LootSize, SortingLayers::Effects);
    drop.spriteRenderer = &AddPicture(loot, "Icon", {}, LootSize, SortingLayers::Effects);
    // Which icon it is cannot be known ahead, but one size will do for all of its swelling.
    drop.spriteRenderer->rasterScale = drop.spriteRendererGlow->rasterScale = rays.rasterScale = 1;

    // The emission lasts 1.3 seconds and so ends before the icon starts to shrink at 1.5.
    const ParticleSettings sparkles{.sprite = "fx/spark",
                                    .playOnEnable = true,
                                    .burst = 8,
                                    .rate = 10,
                                    .duration = 1.3f,
                                    .radius = 18,
                                    .speed = {20, 70},
                                    .size = {6, 12},
                                    .colors = {Gold, White}};
    loot.Add<ParticleEmitter>(sparkles).sortingLayer = SortingLayers::Effects;

    root.Add<Animator>(animations);
    root.Add<TimedDestroy>().destroyAfter = LootSeconds;
}

}  // namespace

CoinDropSpawner& AddCoinDropSpawner(SceneObject& parent, AgentManager& agentManager) {
    auto& spawner = parent.AddChild("CoinDropSpawner").Add<CoinDropSpawner>();
    // CoinDropSpawner::Created builds the pool from the template and the reserve and subscribes to
    // the manager, so these fields have to be set before it runs.
    spawner.agentManager = &agentManager;
    spawner.coinDropTemplate = {"Coin", BuildCoin};
    spawner.amountToPrespawn = CoinsInReserve;
    return spawner;
}

const Template& LootDropTemplate() {
    static const Template recipe{"LootDrop", BuildLootDrop};
    return recipe;
}

void PrewarmLoot(Sprite icon) {
    // The size is converted from world to canvas units and has to follow LootSize, or the atlas
    // would hold the icon at a size that the drop does not use.
    App().graphics->atlas.Prewarm(icon, Vec2(LootSize * CanvasUnitsPerWorldUnit));
}

}  // namespace quenvald
