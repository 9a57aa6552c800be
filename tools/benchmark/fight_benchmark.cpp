// A heavy fight in the real campaign scene: enemies of many kinds that never die, five bullets in flight for each, and
// all three elements. A fight of 100 has the game's own arena. A larger one has a wider arena, so the density stays the
// same, and the camera backs off to keep all in view.

#include <array>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "frame_meter.h"
#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "platform/core/random.h"
#include "playtest/tester.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "run/arena/arena.h"
#include "run/arena/direction.h"
#include "run/bullets/bullet_manager.h"
#include "run/camera/camera_auto_scale.h"
#include "run/context/game_context.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

constexpr int EnemiesOfGameArena = 100;
constexpr int BulletsPerEnemy = 5;
constexpr int EndlessHp = 1'000'000'000;
// Until every pool has met its peak.
constexpr float WarmUpSeconds = 4;
constexpr std::array Enemies{"slime_small", "slime_medium", "bat", "burr", "slime_small", "wasp", "bat", "cinder"};

// A copy of the content, for as long as this lives, in which the arena has another width.
class WidenedContent final {
public:
    WidenedContent(const std::string& original, float width) {
        std::filesystem::copy(original, folder, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder / "catalog/game.json";
        auto game = nlohmann::ordered_json::parse(std::ifstream(file));
        game["GameData"]["game"]["stageWidth"] = width;
        for (auto& block : game["StageLayoutTemplate"]["arena_bounds"]["blocks"]) {
            const float x = block["centre"][0];
            const float added = width - Arena::Width;
            const bool isFloor = x > 0 && x < Arena::Width;
            if (x > 0) block["centre"][0] = x + (isFloor ? added / 2 : added);
            if (isFloor) block["size"][0] = block["size"][0].get<float>() + added;
        }
        std::ofstream(file) << game;
    }

    ~WidenedContent() { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quenvald-benchmark-" + std::to_string(getpid()));
};

// Replaces each bullet that is spent with one from somewhere along the floor.
class Barrage final : public Component {
public:
    Barrage(BulletManager& bullets, int count) : _bullets(bullets), _count(count) {}

    void Update() override {
        while (std::ssize(_bullets.ActiveBullets()) < _count) {
            const Vec3 muzzle(Random::Range(0.0f, _bullets.gameData->stageWidth), 10, 0);
            _bullets.SpawnBullet(muzzle, Direction::GetDirection(Random::Range(-20.0f, 20.0f)), 1, 10);
        }
    }

private:
    BulletManager& _bullets;
    int _count;
};

GameContext& EnterEmptyStage(Tester& game) {
    game.Start();
    while (TheWorld().SceneName() == SceneNames::Boot) {
        game.Step();
    }
    LoadScene(SceneNames::Campaign);
    game.Step();

    GameContext& context = *FindComponent<GameContext>();
    context.StartLevel();
    context.spawner->ClearStage();
    context.hero->SetGodMode(true);
    return context;
}

void FillArena(GameContext& context, int enemyCount) {
    const AssetManager& assets = context.database->Current().assetManager;
    for (const char* id : {"ability_flame", "ability_frost", "ability_lightning"}) {
        const AbilityData& element = *assets.GetAsset<AbilityData>(id);
        element.Apply(context, true);
        context.heroStats->AddAbility(element);
    }
    for (int i = 0; i < enemyCount; ++i) {
        const AgentData& kind = *assets.GetAsset<AgentData>(Enemies[static_cast<std::size_t>(i) % Enemies.size()]);
        const Vec3 place(Random::Range(0.0f, context.gameData->stageWidth), Random::Range(150.0f, Arena::Height), 0);
        context.agentManager->CreateAgent(kind, EndlessHp, place, Direction::PickRandomDirection(), false);
    }
    context.Object().Add<Barrage>(*context.bulletManager, enemyCount * BulletsPerEnemy);
}

void HeavyFight(benchmark::State& state) {
    const auto enemyCount = static_cast<int>(state.range(0));
    const float width = Arena::Width * static_cast<float>(enemyCount) / EnemiesOfGameArena;
    const WidenedContent content(AppSettings().contentFolder, width);

    Tester game;
    game.settings.contentFolder = content.folder;
    FillArena(EnterEmptyStage(game), enemyCount);
    auto& camera = *FindComponent<CameraAutoScale>();
    camera.referenceWidth = width;
    camera.Object().SetPosition({width / 2, 0, 0});

    game.Press({0.5f, 0.3f});
    game.Wait(WarmUpSeconds);
    MeasureFrames(state, game);
}

BENCHMARK(HeavyFight)->Arg(100)->Apply(RepeatFrames);
BENCHMARK(HeavyFight)->Arg(1'000)->Apply(RepeatFrames)->Repetitions(2);

}  // namespace
}  // namespace quenvald
