#pragma once

namespace quenvald::GameContextConstants {

// The keys of a run event's parameters.
inline constexpr const char* GameMode = "gameMode";
inline constexpr const char* StageIndex = "stageIndex";
inline constexpr const char* ChapterId = "chapterId";
inline constexpr const char* ChapterIndex = "chapterIndex";
inline constexpr const char* Difficulty = "difficulty";
inline constexpr const char* FloorIndex = "floorIndex";
inline constexpr const char* WaveIndex = "waveIndex";

// Where an advertisement was asked for.
inline constexpr const char* AdContextGameOver = "DoubleRewardGameOver";
inline constexpr const char* AdContextChapterComplete = "DoubleRewardChapterComplete";

}  // namespace quenvald::GameContextConstants
