/*
 * Holds the keys under which a run event carries its parameters, and the ad contexts of the two
 * end screens' double-reward offers.
 */
#pragma once

#include "framework/ads/game_ads_manager.h"

namespace quenvald::GameContextConstants {

// The keys of a run event's parameters.
inline constexpr const char* GameMode = "gameMode";
inline constexpr const char* StageIndex = "stageIndex";
inline constexpr const char* ChapterId = "chapterId";
inline constexpr const char* ChapterIndex = "chapterIndex";
inline constexpr const char* Difficulty = "difficulty";
inline constexpr const char* FloorIndex = "floorIndex";
inline constexpr const char* WaveIndex = "waveIndex";

// Both are aliases of AdContext's names, so a change there reaches the end screens without an edit
// here.
inline constexpr const char* AdContextGameOver = AdContext::DoubleRewardGameOver;
inline constexpr const char* AdContextChapterComplete = AdContext::DoubleRewardChapterComplete;

}  // namespace quenvald::GameContextConstants
