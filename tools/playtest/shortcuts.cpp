/*
 * Raises the player's progress through the registries and loads a run's scene directly.
 * EnterChapter and EnterFloor first let the boot scene finish, then check the request, bring the
 * records up to it and end in Enter. Outfit changes only the hero and the gear and talents, and
 * leaves the scene alone.
 */
#include "playtest/shortcuts.h"

#include <fmt/core.h>

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "platform/scene/world.h"
#include "playtest/game_service.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/session/game_session_registry.h"

namespace quenvald {
namespace {

// Has no limit on frames: it returns only when the game has left the boot scene.
void FinishBooting(Tester& tester) {
    while (TheWorld().SceneName() == SceneNames::Boot) {
        tester.Step();
    }
}

void Enter(Tester& tester, const char* scene) {
    Service<PlayerRegistry>().SetHasDonePlayerTutorial(true);
    // The session that is on ends before the new scene loads, so that the scene does not start
    // with the old run.
    Service<GameSessionRegistry>().EndSession();
    LoadScene(scene);
    tester.Step();
}

}  // namespace

void Outfit(int heroLevel, const std::vector<std::string>& gearAndTalents) {
    const AssetManager& assets = Service<Database>().Current().assetManager;
    // Written straight into the profile, without levelling up step by step. Values below 1 become
    // 1, and there is no upper limit here.
    Service<PlayerRegistry>().GetSelectedHeroProfile()->level = std::max(heroLevel, 1);
    for (const std::string& name : gearAndTalents) {
        // Gear is tried first, so a name that both kinds share means the gear. Names ahead of an
        // unknown one have already taken effect when it throws.
        if (const auto* gear = assets.GetAsset<GearData>(name)) {
            Service<GearRegistry>().Equip(Service<GearRegistry>().AddGear(*gear, 1));
        } else if (const auto* talent = assets.GetAsset<TalentData>(name)) {
            Service<TalentRegistry>().LevelUpTalent(*talent);
        } else {
            throw PlayError(fmt::format("{} is neither gear nor a talent", name));
        }
    }
}

void EnterChapter(Tester& tester, int chapter, int difficulty) {
    FinishBooting(tester);
    auto& chapters = Service<ChapterRegistry>();
    const ChapterData* data = chapters.GetChapterAtIndex(chapter);
    // Checked before anything is changed. With three difficulties, 0 to 2 pass.
    if (!data || difficulty < 0 || difficulty >= std::ssize(data->difficulties)) {
        throw PlayError("there is no such chapter or difficulty");
    }

    // For chapter 2, this completes 0 and 1 and only selects 2. The target has to come last,
    // because its profile is fetched below as the last chapter's.
    for (int index = 0; index <= chapter; ++index) {
        chapters.SelectChapter(index);
        chapters.CompleteTutorial();
        if (index < chapter) chapters.CompleteChapter();
    }
    ChapterProfile& profile = chapters.GetLastChapterProfile();
    // Difficulties open one after another, so the ones before the requested one are created on the
    // way.
    while (!profile.HasOpened(difficulty)) {
        profile.CreateDifficultyProfile();
    }
    chapters.SetSeenDifficulty(profile, difficulty);
    Enter(tester, SceneNames::Campaign);
}

void EnterFloor(Tester& tester, int floor) {
    FinishBooting(tester);
    auto& player = Service<PlayerRegistry>();
    // Floors can only be added here. A player with 3 completed who asks for 5 gets two more, one
    // who asks for 3 gets none, and 2 is refused.
    if (floor < player.PlayerProfile().LastEndlessFloorCompleted()) throw PlayError("the player is past that floor");
    while (player.PlayerProfile().LastEndlessFloorCompleted() < floor) {
        player.CompleteEndlessFloor();
    }
    Enter(tester, SceneNames::Endless);
}

void EnterMenu(Tester& tester) {
    Enter(tester, SceneNames::MainMenu);
}

}  // namespace quenvald
