/*
 * Works out which milestone rewards of a chapter can be claimed, records the claims, and derives a
 * payout multiplier from the difficulties beaten. No reward state is stored: it is computed on
 * demand from the saved top stage and the list of claimed positions. The wider queries, by
 * chapter, by difficulty or over everything, all build on that one calculation, so its rule lives
 * in a single place.
 */
#include <algorithm>

#include "framework/catalog/database.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/chapters/chapter_registry.h"

namespace quenvald {

// topStage counts the stages cleared, so a milestone at stage index 4 unlocks once topStage is 5.
// A recorded claim outranks the stage check. A chapter without a profile, or a difficulty not
// opened yet, is Locked.
MilestoneRewardState ChapterRegistry::GetMilestoneRewardState(int chapterIndex, int difficulty, int stageIndex,
                                                              int rewardIndex) const {
    IChapterProfile* profile = ProfileAt(chapterIndex);
    if (!profile || !profile->HasOpened(difficulty)) return MilestoneRewardState::Locked;
    const ChapterDifficultyProfile& progress = profile->ChapterDifficultyProfiles()[difficulty];
    if (std::ranges::count(progress.milestoneRewards, rewardIndex) > 0) return MilestoneRewardState::Claimed;
    return stageIndex < progress.topStage ? MilestoneRewardState::Unlocked : MilestoneRewardState::Locked;
}

std::vector<MilestoneRewardState> ChapterRegistry::GetMilestoneRewardStates(const ChapterData& chapter,
                                                                            int difficulty) const {
    const int chapterIndex = GetChapterIndex(chapter);
    std::vector<MilestoneRewardState> states;
    for (const auto* milestone : _database.Current().milestoneRewardsData.GetRewardsForChapter(chapterIndex)) {
        // The position in the chapter's list is what the save stores as a claim, so reordering a
        // chapter's milestones would reassign claims already made.
        const int rewardIndex = static_cast<int>(states.size());
        states.push_back(
            GetMilestoneRewardState(chapterIndex, difficulty, GetStageIndex(milestone->stage), rewardIndex));
    }
    return states;
}

// Only records the claim: it grants nothing and does not ask whether the reward is unlocked. A
// chapter or difficulty that the player has not opened throws std::out_of_range before anything
// changes.
void ChapterRegistry::ClaimReward(int chapterIndex, int difficulty, int rewardIndex) {
    ChapterProfile& profile = _playerProfile.ChapterProfiles().at(chapterIndex);
    profile.ChapterDifficultyProfiles().at(difficulty).milestoneRewards.push_back(rewardIndex);
    OnChanged.Raise();
}

bool ChapterRegistry::CanClaimReward(const ChapterData& chapter, int difficulty) const {
    return std::ranges::count(GetMilestoneRewardStates(chapter, difficulty), MilestoneRewardState::Unlocked) > 0;
}

bool ChapterRegistry::CanClaimAnyRewardInDifficulty(int difficulty) const {
    return std::ranges::any_of(GetAllChapters(),
                               [&](const ChapterData* chapter) { return CanClaimReward(*chapter, difficulty); });
}

bool ChapterRegistry::CanClaimAnyReward() const {
    for (const ChapterData* chapter : GetAllChapters()) {
        for (int difficulty = 0; difficulty < std::ssize(chapter->difficulties); ++difficulty) {
            if (CanClaimReward(*chapter, difficulty)) return true;
        }
    }
    return false;
}

// A chapter without milestones counts as fully claimed, since 0 equals 0.
bool ChapterRegistry::AllRewardsClaimed(const ChapterData& chapter, int difficulty) const {
    const std::vector<MilestoneRewardState> states = GetMilestoneRewardStates(chapter, difficulty);
    return std::ranges::count(states, MilestoneRewardState::Claimed) == std::ssize(states);
}

// Answers the first unclaimed milestone, which may still be locked. Once all are claimed it stays
// on the last one, and only a chapter without milestones gives null. The states come from the same
// list in the same order, so one index fits both.
const MilestoneRewardsDataElement* ChapterRegistry::GetNextRewardData(const ChapterData& chapter,
                                                                      int difficulty) const {
    const auto milestones = _database.Current().milestoneRewardsData.GetRewardsForChapter(GetChapterIndex(chapter));
    const std::vector<MilestoneRewardState> states = GetMilestoneRewardStates(chapter, difficulty);
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] != MilestoneRewardState::Claimed) return milestones[i];
    }
    return milestones.empty() ? nullptr : milestones.back();
}

// Takes the highest multiplier, not the product: beaten difficulties worth 1.5 and 2 give 2.
// Because it starts from 1, the result never lowers a payout.
float ChapterRegistry::FindGoldPackMultiplierFromChapterData() const {
    float multiplier = 1;
    for (const ChapterData* chapter : GetAllChapters()) {
        IChapterProfile* profile = ProfileAt(GetChapterIndex(*chapter));
        for (int difficulty = 0; difficulty < std::ssize(chapter->difficulties); ++difficulty) {
            if (GetDifficultyState(*chapter, profile, difficulty) != DifficultyState::Beaten) continue;
            multiplier = std::max(multiplier, chapter->difficulties[difficulty].softStorePackMultiplier);
        }
    }
    return multiplier;
}

bool ChapterRegistry::ShouldModifyPayout(const BundleData& bundle) const {
    const DataAsset* softCurrency = _database.Current().currencyConfigData.softCurrency;
    return std::ranges::count(bundle.payouts, softCurrency, &BundlePayoutData::data) > 0;
}

// -1 means that the first payout is not this currency, or that there is none. Otherwise a quantity
// of 100 at a multiplier of 1.5 gives 150.
float ChapterRegistry::GetModifiedPayout(const BundleData& bundle, const CurrencyTypeData& currency) const {
    if (bundle.payouts.empty() || bundle.payouts.front().data != &currency) return -1;
    return static_cast<float>(bundle.payouts.front().quantity) * FindGoldPackMultiplierFromChapterData();
}

}  // namespace quenvald
