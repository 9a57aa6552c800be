#pragma once

namespace quenvald {

class DatabaseConfig;
class EndlessGameContext;
class EnvironmentManager;
class GameContext;
class SceneObject;

// The sky, the scenery and the ground around the arena. They show once the manager has loaded a chapter.
EnvironmentManager& BuildBackdrop(SceneObject& parent);

// The same, following a run.
void BuildCampaignBackdrop(SceneObject& parent, GameContext& context);
void BuildEndlessBackdrop(SceneObject& parent, EndlessGameContext& context, const DatabaseConfig& catalog);

}  // namespace quenvald
