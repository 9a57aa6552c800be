#pragma once

#include <vector>

namespace quenvald {

class AbilityData;
class BaseGameContext;
class ChapterData;

// The abilities of one choice in the campaign, a slot each.
using AbilityOffer = std::vector<const AbilityData*>;

// Draws one ability from each category of the pool whose turn it is, and passes the turn on. A slot whose category has
// no candidate borrows one that is not on offer yet, or else is left out.
AbilityOffer RollAbilityOffer(BaseGameContext& context);

// The first choice of a run in an unfinished chapter shows, in the middle, what the chapter before it unlocked.
void TryReplaceWithPreviousChapterAbility(AbilityOffer& offer, const BaseGameContext& context,
                                          const ChapterData& chapter);

}  // namespace quenvald
