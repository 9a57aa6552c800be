#pragma once

#include "framework/save/save_records.h"

// The save as it was before 0.6.0. It is only ever read, in order to be migrated.
namespace quenvald {

struct WeaponSave_0_4 {
    std::string id;
    std::string weaponId;
    int level = 0;
    bool consumed = false;
};

struct PlayerSave_0_4 {
    int energyCurrency = 0;
    int softCurrency = 0;
    int hardCurrency = 0;
    int playerLevel = 1;
    std::string selectedHero;
    std::string equippedMeleeId;
    std::string equippedRangedId;
    int talentUpgradeCount = 0;
    std::string lastChapterSelected;
    int lastDifficultyIndex = 0;
    std::string lastEnergyTimestamp;
    std::vector<std::string> equippedGears;
    std::deque<ChapterSave_0_4> chapters;
    std::deque<TalentSave_0_3> talents;
    std::deque<WeaponSave_0_4> weapons;
    std::deque<HeroSave_0_3> heroes;
    std::deque<GearSave_0_1> gears;
};

}  // namespace quenvald
