/*
 * Turns the player's state into values that an analytics event can carry. UseDefaultProperties
 * writes the chosen groups into an event's parameters and draws on the formatting functions for
 * currencies, gear and the chapter; the others can be called on their own. They read the
 * registries and the catalogue afresh at each call and keep nothing between calls.
 */
#include "services/analytics/analytics_utils.h"

#include "framework/catalog/database.h"
#include "framework/utilities/list_utils.h"
#include "platform/time/time.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/stat_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/rewards/reward_info.h"
#include "progression/wallet/player_registry.h"
#include "services/analytics/analytics_parameter_constants.h"

namespace quenvald::AnalyticsUtils {

namespace Key = AnalyticsParameterConstants;

void UseDefaultProperties(AnalyticsParams& destination, const PlayerRegistry& player, const GearRegistry& gear,
                          const ChapterRegistry& chapters, const Database& database, DefaultProperties properties) {
    // Each group is one bit, so a set contains it when the bitwise and is not zero: 62 & 8 is 8,
    // so All includes Talent, while 4 & 8 is 0, so Hero alone does not.
    const auto wants = [&](DefaultProperties group) { return static_cast<int>(properties) & static_cast<int>(group); };

    destination[Key::SessionTime] = Time::SinceStart();
    if (wants(DefaultProperties::Hero)) {
        destination[Key::HeroId] = player.GetSelectedHeroProfile()->heroId;
        destination[Key::HeroLvl] = player.GetSelectedHeroLevel();
    }
    // Only the count goes out by default. The level of each talent comes from GetFormattedTalents.
    if (wants(DefaultProperties::Talent)) destination[Key::TalentCount] = player.PlayerProfile().TalentUpgradeCount();
    if (wants(DefaultProperties::Currencies)) destination[Key::Currencies] = GetFormattedCurrencies(player);
    if (wants(DefaultProperties::EquippedGears)) destination[Key::EquippedGearList] = GetFormattedEquippedGears(gear);
    if (wants(DefaultProperties::Chapter)) {
        destination[Key::LastUnlockedChapter] = GetFormattedLastChapterUnlockedIndex(chapters, database);
    }
}

IdCounts GetFormattedCurrencies(const PlayerRegistry& player) {
    IdCounts balances;
    for (ICurrencyProfile& currency : player.PlayerProfile().Currencies()) {
        balances.Add(currency.id, currency.quantity);
    }
    return balances;
}

IdCounts GetFormattedTalents(const PlayerRegistry& player) {
    IdCounts levels;
    for (ITalentProfile& talent : player.PlayerProfile().Talents()) {
        levels.Add(talent.talentId, talent.level);
    }
    return levels;
}

IdList GetFormattedEquippedGears(const GearRegistry& gear) {
    return gear.PlayerProfile().EquippedGears();
}

int GetFormattedSoftCurrency(const PlayerRegistry& player, const Database& database) {
    return player.PlayerProfile().GetCurrency(database.Current().currencyConfigData.softCurrency->id);
}

// The fraction is dropped once, after the sum: 100 from the hero and 12.7 from the gear give 112.
int GetFormattedMaxHp(const PlayerRegistry& player, const GearRegistry& gear, const Database& database) {
    const float fromGear = gear.GetEquippedStatValue(*database.Current().statConfigData.hpStatType);
    return TruncateToInt(static_cast<float>(player.GetHeroHp()) + fromGear);
}

int GetFormattedChapterIndex(std::string_view chapterId, const Database& database) {
    const DatabaseConfig& catalog = database.Current();
    // The third chapter has index 2 and gives 3. A chapter that is not found has index -1 and so
    // gives 0.
    return ListUtils::FindIndex(catalog.chapters, catalog.GetChapterById(chapterId)) + 1;
}

int GetFormattedLastChapterUnlockedIndex(const ChapterRegistry& chapters, const Database& database) {
    // The first chapter stands in when none is unlocked, so the result does not fall to 0. The
    // catalogue must hold at least one chapter.
    const ChapterData* last = database.Current().chapters.front();
    for (const ChapterData* chapter : database.Current().chapters) {
        // The search does not stop at a locked chapter: with the first, second and fourth
        // unlocked, the result is 4.
        if (chapters.IsChapterUnlocked(*chapter)) last = chapter;
    }
    return GetFormattedChapterIndex(last->id, database);
}

IdCounts GetFormattedCurrenciesSpent(const std::vector<CostInfo>& costs) {
    IdCounts spent;
    for (const CostInfo& cost : costs) {
        // Costs in the same currency are added up, which relies on a new id starting at 0.
        int& total = spent[cost.currencyId];
        // Costs of 30 and 20 under one id give 50. A sum too large for an int stays at the limit
        // and does not wrap around.
        total = SaturatingAdd(total, cost.quantity);
    }
    return spent;
}

IdCounts GetFormattedRewards(const std::vector<RewardInfo>& rewards) {
    IdCounts quantities;
    for (const RewardInfo& reward : rewards) {
        // Assigned, not added as the costs are: 5 and then 3 under one id leave 3, where costs
        // would give 8.
        quantities[reward.rewardId] = reward.quantity;
    }
    return quantities;
}

}  // namespace quenvald::AnalyticsUtils
