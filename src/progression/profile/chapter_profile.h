#pragma once

#include <deque>

#include "progression/profile/profiles.h"

namespace quenvald {

// The player's progress in one chapter: its flags, and a record for each difficulty opened so far, of which there is
// always at least the first.
class ChapterProfile final {
public:
    explicit ChapterProfile(ChapterSave_0_4& record);

    ChapterSave_0_4& Content() { return *_content; }
    std::deque<ChapterDifficultyProfile>& ChapterDifficultyProfiles() { return _content->difficultySaves; }
    const std::deque<ChapterDifficultyProfile>& ChapterDifficultyProfiles() const { return _content->difficultySaves; }

    bool TutorialComplete() const { return _content->tutorialComplete; }
    bool Complete() const { return _content->complete; }
    bool HasShownUnlockableElements() const { return _content->hasShownUnlockableElements; }
    int LastSelectedDifficulty() const { return _content->lastPlayedDifficulty; }

    // The highest difficulty opened so far.
    int TopDifficulty() const { return static_cast<int>(_content->difficultySaves.size()) - 1; }
    bool HasOpened(int difficulty) const { return difficulty >= 0 && difficulty <= TopDifficulty(); }
    // Only the newest difficulty can be unseen.
    bool GetHasSeenDifficulty(int difficulty) const;
    void CreateDifficultyProfile();

    // The number of stages cleared, which is also the index of the next one. 0 for a difficulty that is not open.
    int GetTopStageOfDifficulty(int difficulty) const;
    int CurrentDifficultyTopStage() const { return GetTopStageOfDifficulty(LastSelectedDifficulty()); }
    void SetCurrentDifficultyTopStage(int topStage);

private:
    ChapterSave_0_4* _content;
};

using IChapterProfile = const ChapterProfile;

}  // namespace quenvald
