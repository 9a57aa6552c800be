/*
 * Tracks progress through chapters and difficulties by joining the catalog's chapter list to the
 * player's saved profiles. The two are matched by position alone, so profiles are created in order
 * and without gaps. Most changes to the selected chapter go through GetLastChapterProfile, which
 * repairs a bad selection and creates the profile if needed. Changes are announced through
 * OnChanged, so that call comes after the data has been written.
 */
#include "progression/chapters/chapter_registry.h"

#include <algorithm>
#include <stdexcept>

#include "framework/catalog/database.h"
#include "framework/utilities/list_utils.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/stage_data.h"

// Chapters and difficulties. The milestones and the gold packs are in chapter_registry_rewards.cpp.
namespace quenvald {

const std::vector<const ChapterData*>& ChapterRegistry::GetAllChapters() const {
    return _database.Current().chapters;
}

const ChapterData* ChapterRegistry::GetChapterAtIndex(int index) const {
    return index >= 0 && index < std::ssize(GetAllChapters()) ? GetAllChapters()[index] : nullptr;
}

const ChapterData* ChapterRegistry::GetChapterData(std::string_view chapterId) const {
    return _database.Current().GetChapterById(chapterId);
}

int ChapterRegistry::GetChapterIndex(const ChapterData& chapter) const {
    return ListUtils::FindIndex(GetAllChapters(), &chapter);
}

int ChapterRegistry::GetChapterIndex(std::string_view chapterId) const {
    // An unknown id gives a null chapter, which is not in the list and so ends as -1.
    return ListUtils::FindIndex(GetAllChapters(), GetChapterData(chapterId));
}

// The result does not say which chapter matched. If two chapters share a stage name, the earlier
// chapter's position is returned.
int ChapterRegistry::GetStageIndex(std::string_view stageName) const {
    for (const ChapterData* chapter : GetAllChapters()) {
        for (int i = 0; i < std::ssize(chapter->stages); ++i) {
            if (chapter->stages[i]->name == stageName) return i;
        }
    }
    return -1;
}

// Const, yet it hands out a profile that can be changed, because the registry only refers to the
// player's data. The pure queries use this lookup since it neither trims nor creates anything.
ChapterProfile* ChapterRegistry::ProfileAt(int chapterIndex) const {
    std::deque<ChapterProfile>& profiles = _playerProfile.ChapterProfiles();
    return chapterIndex >= 0 && chapterIndex < std::ssize(profiles) ? &profiles[chapterIndex] : nullptr;
}

// More than a lookup: it lowers top stages that exceed the chapter's length. If a chapter shrinks
// from 10 stages to 8, a top stage of 10 becomes 8 and still counts as beaten.
ChapterProfile* ChapterRegistry::GetChapterProfileByData(const ChapterData& chapter) {
    ChapterProfile* profile = ProfileAt(GetChapterIndex(chapter));
    if (!profile) return nullptr;

    // The chapter may have lost stages since they were cleared.
    const int stageCount = static_cast<int>(chapter.stages.size());
    for (int difficulty = 0; difficulty <= profile->TopDifficulty(); ++difficulty) {
        int& topStage = profile->ChapterDifficultyProfiles()[difficulty].topStage;
        if (topStage <= stageCount) continue;
        topStage = stageCount;
        // Raised after the value is lowered, so a listener that calls back in finds this
        // difficulty already corrected.
        OnChanged.Raise();
    }
    return profile;
}

ChapterProfile& ChapterRegistry::GetLastChapterProfile() {
    // A reference, so the reset to 0 below changes the saved selection and not just a local copy.
    int& index = _playerProfile.Content().lastChapterIndex;
    if (!GetChapterAtIndex(index)) index = 0;
    // With an empty catalog even index 0 is out of range, and at() throws.
    const ChapterData& chapter = *GetAllChapters().at(index);
    ChapterProfile* profile = GetChapterProfileByData(chapter);
    return profile ? *profile : CreateChapterProfile(chapter);
}

// A chapter that already has a profile skips the loop and gets that profile back, though OnChanged
// is still raised.
ChapterProfile& ChapterRegistry::CreateChapterProfile(const ChapterData& chapter) {
    const int index = GetChapterIndex(chapter);
    // ProfileAt is null for -1 however many profiles there are, so without this the loop below
    // would run past the end of the chapter list.
    if (index < 0) throw std::invalid_argument("\"" + chapter.id + "\" is not a chapter of the catalog in force");

    // A record is known by its position, so the chapters before this one need theirs first.
    while (!ProfileAt(index)) {
        // The number of profiles is also the next position to fill. With one profile and an index
        // of 3, the loop adds those for 1, 2 and 3.
        const ChapterData& next = *GetAllChapters()[_playerProfile.Chapters().size()];
        // A chapter without tutorials starts with its tutorial done.
        _playerProfile.AddChapter().Content().tutorialComplete = next.tutorials.empty();
    }
    OnChanged.Raise();
    return *ProfileAt(index);
}

void ChapterRegistry::TryCreateChapterProfile(int chapterIndex) {
    const ChapterData* chapter = GetChapterAtIndex(chapterIndex);
    if (chapter && !GetChapterProfileByData(*chapter)) CreateChapterProfile(*chapter);
    OnChanged.Raise();
}

// Stores the index unchecked and creates no profile; GetLastChapterProfile does both jobs on its
// next call. Choosing a chapter that is already complete counts as grinding.
void ChapterRegistry::SelectChapter(int chapterIndex) {
    IChapterProfile* profile = ProfileAt(chapterIndex);
    _playerProfile.Content().lastChapterIndex = chapterIndex;
    _playerProfile.Content().isGrinding = profile && profile->Complete();
    OnChanged.Raise();
}

void ChapterRegistry::CompleteTutorial() {
    GetLastChapterProfile().Content().tutorialComplete = true;
    OnChanged.Raise();
}

void ChapterRegistry::CompleteChapter() {
    GetLastChapterProfile().Content().complete = true;
    OnChanged.Raise();
}

void ChapterRegistry::IncrementTopStage() {
    ChapterProfile& profile = GetLastChapterProfile();
    // No upper limit is applied here; GetChapterProfileByData trims against the stage count.
    profile.SetCurrentDifficultyTopStage(profile.CurrentDifficultyTopStage() + 1);
    OnChanged.Raise();
}

bool ChapterRegistry::IsChapterComplete(const ChapterData& chapter) const {
    IChapterProfile* profile = ProfileAt(GetChapterIndex(chapter));
    return profile && profile->Complete();
}

bool ChapterRegistry::IsChapterUnlocked(const ChapterData& chapter) const {
    // The first chapter asks for index -1, gets null and is therefore unlocked.
    const ChapterData* previous = GetChapterAtIndex(GetChapterIndex(chapter) - 1);
    return !previous || IsChapterComplete(*previous);
}

bool ChapterRegistry::IsLastUnlockedChapter(const ChapterData* chapter) const {
    return chapter && !IsChapterComplete(*chapter) && IsChapterUnlocked(*chapter);
}

bool ChapterRegistry::HasShownUnlockableElements(const ChapterData& chapter) const {
    IChapterProfile* profile = ProfileAt(GetChapterIndex(chapter));
    return profile && profile->HasShownUnlockableElements();
}

// Does not create a profile: for a chapter that has none, nothing is recorded.
void ChapterRegistry::FlagUnlockableElementsAsShown(const ChapterData& chapter) {
    ChapterProfile* profile = GetChapterProfileByData(chapter);
    if (!profile) return;
    profile->Content().hasShownUnlockableElements = true;
    OnChanged.Raise();
}

DifficultyState ChapterRegistry::GetDifficultyState(const ChapterData& chapter, IChapterProfile* profile,
                                                    int difficulty) const {
    // A chapter not yet started offers its first difficulty only.
    if (!profile) return difficulty == 0 ? DifficultyState::Unlocked : DifficultyState::Locked;
    if (!profile->HasOpened(difficulty)) return DifficultyState::Locked;
    // In a chapter of 8 stages, a top stage of 7 is Unlocked and 8 is Beaten.
    const bool isBeaten = profile->GetTopStageOfDifficulty(difficulty) >= std::ssize(chapter.stages);
    return isBeaten ? DifficultyState::Beaten : DifficultyState::Unlocked;
}

void ChapterRegistry::TryCreateChapterDifficultyProfile(const ChapterData& chapter, ChapterProfile& profile) {
    const int top = profile.TopDifficulty();
    // Stops when the highest opened difficulty is the chapter's last: with 3 difficulties, a top
    // of 2 returns here.
    if (top + 1 >= std::ssize(chapter.difficulties)) return;
    if (GetDifficultyState(chapter, &profile, top) == DifficultyState::Beaten) profile.CreateDifficultyProfile();
    OnChanged.Raise();
}

void ChapterRegistry::SetSeenDifficulty(ChapterProfile& profile, int difficulty) {
    // Must come before the subscript below, which does no range check of its own.
    if (!profile.HasOpened(difficulty)) return;
    profile.Content().lastPlayedDifficulty = difficulty;
    profile.ChapterDifficultyProfiles()[difficulty].hasBeenSeen = true;
    OnChanged.Raise();
}

}  // namespace quenvald
