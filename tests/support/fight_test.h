#pragma once

#include <string>
#include <string_view>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "playtest/game_service.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/agent_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/arena/arena.h"
#include "run/context/game_context.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"
#include "support/game_test.h"

namespace quenvald {

// Who goes into a staged run.
struct Loadout {
    // Gear to equip over the start kit.
    std::vector<std::string> gear{};
    int heroLevel = 1;
    int chapter = 0;
    bool playsTutorials = false;
};

// Stages fights in the real campaign scene.
//
//     StartFight({.gear = {"crescent_wpn_1"}});
//     Give("ability_flame");
//     Agent& slime = Spawn("slime_large", 500, {180, 300});
//     Fight(2);
class FightTest : public GameTest {
protected:
    // Starts the game and stops on a run's first panel.
    void StartRun(const Loadout& loadout = {}, const char* scene = SceneNames::Campaign) {
        Start();
        Prepare(loadout);
        EnterScene(scene);
    }

    // The same, and on into play in an empty arena. Nothing that happens there wins the stage.
    void StartFight(const Loadout& loadout = {}) {
        StartRun(loadout);
        Campaign().ChangeStageCompletionValidator(_neverWon);
        Campaign().StartLevel();
        Campaign().spawner->ClearStage();
        Step();
    }

    // For a game that has been started.
    void EnterScene(const char* scene) {
        while (TheWorld().SceneName() == SceneNames::Boot) {
            Step();
        }
        if (TheWorld().SceneName() != scene) LoadScene(scene);
        Step();
    }

    Agent& Spawn(std::string_view enemy, int hp, Vec2 position, Vec2 direction = {0, 0}) {
        return Agents().CreateAgent(Record<AgentData>(enemy), hp, {position, 0}, direction, false);
    }

    void Give(std::string_view abilityId) {
        const auto& ability = Record<AbilityData>(abilityId);
        ability.Apply(Context(), true);
        Stats().AddAbility(ability);
    }

    // Holds the finger under this x of the arena, which also fires. Release() lifts it.
    void Steer(float x) { Press({x / Arena::Width, SteeringHeight}); }
    void Fight(float seconds, float x = Arena::Width / 2) {
        Steer(x);
        Wait(seconds);
    }

    static BaseGameContext& Context() { return *FindComponent<BaseGameContext>(); }
    static GameContext& Campaign() { return *FindComponent<GameContext>(); }
    static Hero& TheHero() { return *Context().hero; }
    static HeroStats& Stats() { return *Context().heroStats; }
    static AgentManager& Agents() { return *Context().agentManager; }
    static const DatabaseConfig& Catalog() { return Service<Database>().Current(); }

    template <class T>
    static const T& Record(std::string_view name) {
        const T* record = Catalog().assetManager.GetAsset<T>(name);
        if (!record) throw std::out_of_range("the catalog has no such record: " + std::string(name));
        return *record;
    }

private:
    static constexpr float SteeringHeight = 0.3f;

    static void Prepare(const Loadout& loadout) {
        auto& gear = Service<GearRegistry>();
        for (const std::string& id : loadout.gear) {
            gear.Equip(gear.AddGear(Record<GearData>(id), 1));
        }
        Service<PlayerRegistry>().GetSelectedHeroProfile()->level = loadout.heroLevel;
        Service<ChapterRegistry>().SelectChapter(loadout.chapter);
        if (loadout.playsTutorials) return;

        Service<ChapterRegistry>().CompleteTutorial();
        Service<PlayerRegistry>().SetHasDonePlayerTutorial(true);
    }

    StageCompletionValidator _neverWon;
};

}  // namespace quenvald
