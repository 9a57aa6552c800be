#pragma once

#include <vector>

#include "progression/catalog/talent_data.h"

namespace quenvald {

class DatabaseConfig;
class TalentRegistry;

// Raises the weight of each tier above the first in which the player has won less than is due, so that bad luck cannot
// last: it doubles with every roll that the tier is overdue, up to the largest integer.
void AdjustTierWeights(std::vector<TalentTierProba>& tiers, const TalentRegistry& registry);

// Draws a tier by those weights, and then any one of its talents. There must be a roll left to buy.
const TalentData& PickRandomTalentByTierProbabilities(const DatabaseConfig& catalog, const TalentRegistry& registry);

}  // namespace quenvald
