/*
 * Finds, appends and changes the records of the player's save. New records go to the end of
 * deques, so references handed out earlier survive the additions. Chapters are held twice, as
 * saved records and as profiles that point at them, and the two lists must stay in step.
 */
#include "progression/profile/player_profile.h"

#include <algorithm>

#include "framework/utilities/unique_id.h"
#include "platform/core/math.h"

namespace quenvald {
namespace {

template <class Profile>
Profile& Append(std::deque<Profile>& profiles, std::string_view id) {
    Profile& profile = profiles.emplace_back();
    profile.id = id;
    return profile;
}

template <class Profile>
Profile& FindOrAppend(std::deque<Profile>& profiles, std::string_view id) {
    Profile* found = FindProfile(profiles, id);
    return found ? *found : Append(profiles, id);
}

}  // namespace

// Rebuilds the profiles because the old ones point at records that loading may have replaced.
// References to the old profiles end here.
void PlayerProfile::PopulateFromSave() {
    _chapterProfiles.clear();
    for (ChapterSave_0_4& record : _content.chapters) {
        _chapterProfiles.emplace_back(record);
    }
}

IRefillableProfile& PlayerProfile::GetRefillable(std::string_view currencyId) const {
    return FindOrAppend(_content.refillables, currencyId);
}

ICurrencyProfile& PlayerProfile::RegisterCurrency(std::string_view currencyId) const {
    return FindOrAppend(_content.currencies, currencyId);
}

void PlayerProfile::SetCurrency(std::string_view currencyId, int quantity) {
    FindOrAppend(_content.currencies, currencyId).quantity = std::max(quantity, 0);
}

void PlayerProfile::AddCurrency(std::string_view currencyId, int quantity) {
    SetCurrency(currencyId, SaturatingAdd(GetCurrency(currencyId), quantity));
}

// Taking 30 from a balance of 20 leaves 0 and reports nothing, so ask CanConsume first where the
// full price matters.
void PlayerProfile::RemoveCurrency(std::string_view currencyId, int quantity) {
    SetCurrency(currencyId, SaturatingSubtract(GetCurrency(currencyId), quantity));
}

// Grows both lists together, so an index means the same chapter in each.
ChapterProfile& PlayerProfile::AddChapter() {
    return _chapterProfiles.emplace_back(_content.chapters.emplace_back());
}

// The unique suffix tells apart several instances of one hero, while heroId keeps the catalog's
// id.
HeroProfile& PlayerProfile::AddHero(std::string_view heroId, int level) {
    HeroProfile& hero = Append(_content.heroes, std::string(heroId) + "_" + UniqueId::Get());
    hero.heroId = heroId;
    hero.level = level;
    return hero;
}

TalentProfile& PlayerProfile::AddTalent(std::string_view talentId) {
    TalentProfile& talent = _content.talents.emplace_back();
    talent.talentId = talentId;
    return talent;
}

// Only a stack's creation marks it new; copies added later do not.
GearProfile& PlayerProfile::AddGear(std::string_view gearId) {
    GearProfile& gear = Append(_content.gears, gearId);
    gear.isNew = true;
    return gear;
}

ChestProfile& PlayerProfile::AddChest(std::string_view chestId) {
    return Append(_content.chests, chestId);
}

FreeRewardProfile& PlayerProfile::AddFreeReward(std::string_view id) {
    return Append(_content.freeRewards, id);
}

void PlayerProfile::EquipGear(IGearProfile& gear) {
    _content.equippedGears.push_back(gear.id);
}

// Removes the first match, and does nothing for an item that is not equipped.
void PlayerProfile::UnEquipGear(IGearProfile& gear) {
    std::vector<std::string>& equipped = _content.equippedGears;
    const auto found = std::ranges::find(equipped, gear.id);
    if (found != equipped.end()) equipped.erase(found);
}

}  // namespace quenvald
