#pragma once

namespace quenvald {

class AgentManager;
class AssetManager;
class SceneObject;

// Words of praise where enemies die, and the camera's jolt when a large bouncer lands.
void AddFightFeedback(SceneObject& parent, AgentManager& agentManager, const AssetManager& assets);

}  // namespace quenvald
