/*
 * Edits a chapter's difficulty records in place in the save, so the record must outlive the
 * profile and keep its address.
 */
#include "progression/profile/chapter_profile.h"

namespace quenvald {

ChapterProfile::ChapterProfile(ChapterSave_0_4& record) : _content(&record) {
    // Keeps the list from being empty, which back() below relies on.
    if (record.difficultySaves.empty()) CreateDifficultyProfile();
}

// With difficulties 0 to 2 open, only 2 reads its flag.
bool ChapterProfile::GetHasSeenDifficulty(int difficulty) const {
    return difficulty == 0 || difficulty != TopDifficulty() || _content->difficultySaves.back().hasBeenSeen;
}

void ChapterProfile::CreateDifficultyProfile() {
    _content->difficultySaves.emplace_back();
}

int ChapterProfile::GetTopStageOfDifficulty(int difficulty) const {
    return HasOpened(difficulty) ? _content->difficultySaves[difficulty].topStage : 0;
}

void ChapterProfile::SetCurrentDifficultyTopStage(int topStage) {
    _content->difficultySaves.at(LastSelectedDifficulty()).topStage = topStage;
}

}  // namespace quenvald
