#pragma once

#include <string_view>
#include <vector>

#include "services/analytics/layer/analytics_params.h"

namespace quenvald {

class ChapterRegistry;
class Database;
class GearRegistry;
class PlayerRegistry;
struct CostInfo;
struct RewardInfo;

// A set of the groups of properties that describe the player.
enum class DefaultProperties { Currencies = 2, Hero = 4, Talent = 8, EquippedGears = 16, Chapter = 32, All = 62 };

// The player's progress, in the forms in which the analytics services receive it.
namespace AnalyticsUtils {

// Always the session's time too. They overwrite what the map holds under their keys.
void UseDefaultProperties(AnalyticsParams& destination, const PlayerRegistry& player, const GearRegistry& gear,
                          const ChapterRegistry& chapters, const Database& database, DefaultProperties properties);

IdCounts GetFormattedCurrencies(const PlayerRegistry& player);
IdCounts GetFormattedTalents(const PlayerRegistry& player);
IdList GetFormattedEquippedGears(const GearRegistry& gear);
int GetFormattedSoftCurrency(const PlayerRegistry& player, const Database& database);
// From the hero's level and the gear; talents are left out.
int GetFormattedMaxHp(const PlayerRegistry& player, const GearRegistry& gear, const Database& database);

// Both count from 1. An unknown chapter is 0.
int GetFormattedChapterIndex(std::string_view chapterId, const Database& database);
int GetFormattedLastChapterUnlockedIndex(const ChapterRegistry& chapters, const Database& database);

IdCounts GetFormattedCurrenciesSpent(const std::vector<CostInfo>& costs);
// A repeated id keeps its last quantity.
IdCounts GetFormattedRewards(const std::vector<RewardInfo>& rewards);

}  // namespace AnalyticsUtils

}  // namespace quenvald
