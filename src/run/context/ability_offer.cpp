/*
 * Puts together the abilities that a player may choose from. RollAbilityOffer draws from the
 * categories of one pool and then fills the gaps from all pools, with
 * BaseGameContext::GetAbilityCandidate as the filter in both passes. The turn is kept in the
 * hero's stats, so rolling changes the run. TryReplaceWithPreviousChapterAbility works on an offer
 * that has already been rolled.
 */
#include "run/context/ability_offer.h"

#include "framework/catalog/database.h"
#include "platform/core/random.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "run/context/base_game_context.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

constexpr std::size_t MiddleSlot = 1;

bool Holds(const AbilityOffer& offer, const AbilityData* ability) {
    return std::ranges::find(offer, ability) != offer.end();
}

const AbilityData* Draw(const std::vector<const AbilityData*>& candidates) {
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// From any category of any pool.
const AbilityData* Borrow(const BaseGameContext& context, const AbilityOffer& offer) {
    std::vector<const AbilityData*> spare;
    for (const AbilityPoolData& pool : context.gameData->abilityPoolDataList) {
        for (const AbilityCategoryData* category : pool.abilityCategoryDataList) {
            for (const AbilityData* ability : context.GetAbilityCandidate(category->abilityDataList)) {
                // The second test keeps an ability that sits in several categories from entering
                // twice, which would raise its chance of being drawn.
                if (!Holds(offer, ability) && !Holds(spare, ability)) spare.push_back(ability);
            }
        }
    }
    return Draw(spare);
}

}  // namespace

AbilityOffer RollAbilityOffer(BaseGameContext& context) {
    const std::vector<AbilityPoolData>& pools = context.gameData->abilityPoolDataList;
    // Leaves before the remainder by the pool count, which would otherwise divide by zero.
    if (pools.empty()) return {};

    int& poolIndex = context.heroStats->currentAbilityPoolIndex;
    // A saved run may come from a catalog with more pools.
    const std::size_t turn = static_cast<std::size_t>(poolIndex) % pools.size();
    // The reference writes the next turn into the stats. With 3 pools a saved index of 4 plays
    // pool 1 and stores 2.
    poolIndex = static_cast<int>((turn + 1) % pools.size());

    AbilityOffer offer;
    for (const AbilityCategoryData* category : pools[turn].abilityCategoryDataList) {
        offer.push_back(Draw(context.GetAbilityCandidate(category->abilityDataList)));
    }
    // Borrowing waits until all categories have drawn, so that it can avoid their picks. As the
    // slot is a reference into the offer, the next Borrow also sees what this one took.
    for (const AbilityData*& slot : offer) {
        if (!slot) slot = Borrow(context, offer);
    }
    // Slots that found nothing go, so an offer can be shorter than the pool's category list, or
    // empty.
    std::erase(offer, nullptr);
    return offer;
}

void TryReplaceWithPreviousChapterAbility(AbilityOffer& offer, const BaseGameContext& context,
                                          const ChapterData& chapter) {
    const ChapterRegistry& chapters = *context.chapterRegistry;
    const ChapterData* previous = chapters.GetChapterAtIndex(chapters.GetChapterIndex(chapter) - 1);
    if (!previous || chapters.IsChapterComplete(chapter) || context.heroStats->AcquiredAbilityCount() > 0) return;

    const std::vector<AbilityUnlock>& unlocks = context.database->Current().unlockData.abilityUnlocks;
    const auto unlock = std::ranges::find_if(unlocks, [previous](const AbilityUnlock& entry) {
        return entry.requirements.unlockedAfterChapter == previous;
    });
    // An ability that was drawn anyway stays in its slot rather than appear twice.
    if (unlock == unlocks.end() || Holds(offer, unlock->abilityData)) return;

    // The middle slot exists from two abilities up. A shorter offer grows by one instead, and
    // nothing is lost from it.
    if (offer.size() > MiddleSlot) {
        offer[MiddleSlot] = unlock->abilityData;
    } else {
        offer.push_back(unlock->abilityData);
    }
}

}  // namespace quenvald
