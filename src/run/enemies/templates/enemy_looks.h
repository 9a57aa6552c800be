#pragma once

#include <span>

namespace quenvald {

class AgentData;
class AgentManager;
class AssetKinds;
class SceneObject;

// The looks of enemies and of their shots.
void AddEnemyTemplateKinds(AssetKinds& kinds);

// Adds what all of a scene's enemies share: the damage numbers and the particles.
void AddEnemyPresentation(SceneObject& parent, AgentManager& agentManager);

// Has the pictures of these enemies, of all that they split into and of their shots rasterised with the next frame, so
// that none of them appears with a hitch.
void PrewarmEnemyPictures(std::span<const AgentData* const> enemies);

}  // namespace quenvald
