#pragma once

#include <string_view>

#include "framework/save/save_records.h"

// A profile is how the game sees one saved record. For most that is the record itself, under a name that does not
// change with the save's version; the read-only view is the same, const. A change made through a profile is a change of
// the save, and a reference to one stays valid while its list grows.
namespace quenvald {

using CurrencyProfile = CurrencySave_0_1;
using RefillableProfile = RefillableSave_0_1;
using HeroProfile = HeroSave_0_3;
using TalentProfile = TalentSave_0_3;
using GearProfile = GearSave_0_1;
using ChestProfile = ChestSave_0_1;
using FreeRewardProfile = FreeRewardSave_0_1;
using ChapterDifficultyProfile = ChapterDifficultySave_0_1;
using QuestObjectiveProfile = QuestObjectiveSave_0_1;
using RewardProfile = RewardSave_0_1;
using AbilityProfile = AbilitySave_0_1;

using ICurrencyProfile = const CurrencyProfile;
using IHeroProfile = const HeroProfile;
using ITalentProfile = const TalentProfile;
using IGearProfile = const GearProfile;
using IChestProfile = const ChestProfile;
using IFreeRewardProfile = const FreeRewardProfile;
using IQuestObjectiveProfile = const QuestObjectiveProfile;
// Whoever reads a refill clock may also set it.
using IRefillableProfile = RefillableProfile;

// The first profile of a list with that id, or null.
template <class List>
auto* FindProfile(List& profiles, std::string_view id) {
    for (auto& profile : profiles) {
        if (profile.id == id) return &profile;
    }
    return decltype(&profiles.front()){};
}

}  // namespace quenvald
