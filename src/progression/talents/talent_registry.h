#pragma once

#include "framework/save/i_registry.h"
#include "progression/profile/player_profile.h"

namespace quenvald {

class Database;
class TalentData;
struct TalentProgressionDataElement;

// The levels of the player's talents, their boosts and the price of the next roll. It takes no payment: the talents
// screen pays through the wallet, rolls, and levels the winner up here.
class TalentRegistry final : public IRegistry {
public:
    TalentRegistry(PlayerProfile& profile, const Database& database) : _playerProfile(profile), _database(database) {}

    void LevelUpTalent(const TalentData& talent);

    // Null for a talent that was never won.
    ITalentProfile* GetTalentProfileByTalentData(const TalentData& talent) const;
    int GetTalentLevel(const TalentData& talent) const;
    float GetTalentBoost(const TalentData& talent) const;
    int GetLevelSumOfTier(int tier) const;

    // The price of the next roll. Null when the rolls have run out.
    const TalentProgressionDataElement* GetCurrentTalentProgression() const;
    bool CanUpgradeTalent() const;

private:
    TalentProfile* Find(const TalentData& talent) const;

    PlayerProfile& _playerProfile;
    const Database& _database;
};

}  // namespace quenvald
