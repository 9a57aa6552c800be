#pragma once

#include "platform/scene/scene_object.h"

namespace quenvald {

class AgentManager;
class BulletManager;
class GameData;
class Hero;
class HeroStats;
class HeroVisualController;

struct PlayingHero {
    Hero& hero;
    HeroStats& stats;
    HeroVisualController& visuals;
    BulletManager& bulletManager;
};

// Adds the hero, standing in the middle of the floor, with its bullet manager and the coin spawner. Call it while a
// scene is assembled. The run then sets `hero.context`, constructs the visuals and initializes hero and manager.
PlayingHero AddPlayingHero(SceneObject& scene, const GameData& gameData, AgentManager& agentManager);

}  // namespace quenvald
