#pragma once

#include "screens/daily_quests/daily_quest_controller.h"

namespace quenvald {

class DatabaseConfig;

// Each row is named after its objective, and the chests are QuestChest1 and so on.
DailyQuestController& AddDailyQuestScreen(SceneObject& tabArea, const DatabaseConfig& catalog);

}  // namespace quenvald
