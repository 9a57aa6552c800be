#pragma once

#include <string_view>
#include <vector>

#include "framework/save/i_registry.h"
#include "progression/profile/player_profile.h"

namespace quenvald {

class BundleData;
class ChapterData;
class CurrencyTypeData;
class Database;
struct MilestoneRewardsDataElement;

enum class DifficultyState { Locked = 0, Unlocked = 1, Beaten = 2 };

// An unlocked reward is one that can be claimed.
enum class MilestoneRewardState { Unlocked = 0, Locked = 1, Claimed = 2 };

// The player's way through the campaign: the selected chapter, the stages cleared at each difficulty and the milestone
// rewards claimed. A chapter has a profile once it has been started, and it is the one at the chapter's own position.
class ChapterRegistry final : public IRegistry {
public:
    ChapterRegistry(PlayerProfile& profile, const Database& database) : _playerProfile(profile), _database(database) {}

    // Lookups answer null, or -1, for what the catalog does not have.
    const std::vector<const ChapterData*>& GetAllChapters() const;
    const ChapterData* GetChapterAtIndex(int index) const;
    const ChapterData* GetChapterData(std::string_view chapterId) const;
    int GetChapterIndex(const ChapterData& chapter) const;
    int GetChapterIndex(std::string_view chapterId) const;
    // The position of a stage within its own chapter.
    int GetStageIndex(std::string_view stageName) const;

    ChapterProfile* GetChapterProfileByData(const ChapterData& chapter);
    // The selected chapter's, which is created if need be.
    ChapterProfile& GetLastChapterProfile();
    ChapterProfile& CreateChapterProfile(const ChapterData& chapter);
    void TryCreateChapterProfile(int chapterIndex);
    void SelectChapter(int chapterIndex);

    // These three concern the selected chapter.
    void CompleteTutorial();
    void CompleteChapter();
    void IncrementTopStage();

    bool IsChapterComplete(const ChapterData& chapter) const;
    bool IsChapterUnlocked(const ChapterData& chapter) const;
    bool IsLastUnlockedChapter(const ChapterData* chapter) const;
    bool HasShownUnlockableElements(const ChapterData& chapter) const;
    void FlagUnlockableElementsAsShown(const ChapterData& chapter);

    DifficultyState GetDifficultyState(const ChapterData& chapter, IChapterProfile* profile, int difficulty) const;
    // Opens the next difficulty if the highest one is beaten.
    void TryCreateChapterDifficultyProfile(const ChapterData& chapter, ChapterProfile& profile);
    // Also selects it.
    void SetSeenDifficulty(ChapterProfile& profile, int difficulty);

    MilestoneRewardState GetMilestoneRewardState(int chapterIndex, int difficulty, int stageIndex,
                                                 int rewardIndex) const;
    // Only records the claim: the caller grants the reward.
    void ClaimReward(int chapterIndex, int difficulty, int rewardIndex);
    bool CanClaimReward(const ChapterData& chapter, int difficulty) const;
    bool CanClaimAnyRewardInDifficulty(int difficulty) const;
    bool CanClaimAnyReward() const;
    bool AllRewardsClaimed(const ChapterData& chapter, int difficulty) const;
    // The first that is not claimed, or else the last. Null for a chapter without milestones.
    const MilestoneRewardsDataElement* GetNextRewardData(const ChapterData& chapter, int difficulty) const;

    // The shop's gold packs grow with the hardest difficulty beaten.
    float FindGoldPackMultiplierFromChapterData() const;
    bool ShouldModifyPayout(const BundleData& bundle) const;
    // -1 unless the bundle's first payout is that currency.
    float GetModifiedPayout(const BundleData& bundle, const CurrencyTypeData& currency) const;

private:
    ChapterProfile* ProfileAt(int chapterIndex) const;
    std::vector<MilestoneRewardState> GetMilestoneRewardStates(const ChapterData& chapter, int difficulty) const;

    PlayerProfile& _playerProfile;
    const Database& _database;
};

}  // namespace quenvald
