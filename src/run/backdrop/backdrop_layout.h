#pragma once

namespace quenvald {

class EnvironmentManager;
class GameContext;
class SceneObject;

// The sky, the scenery and the ground around the arena. They show once the manager has loaded a chapter.
EnvironmentManager& BuildBackdrop(SceneObject& parent);

// The same, following a run.
void BuildCampaignBackdrop(SceneObject& parent, GameContext& context);

}  // namespace quenvald
