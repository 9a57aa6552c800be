#pragma once

#include <string>
#include <vector>

namespace quenvald {

class EnemyTemplate;
class HpBarRenderer;
class LineRenderer;
class Renderer;
class SceneObject;
class SpriteRenderer;
class WorldLabel;
struct EnemyPart;

// The objects of a rig that its clips key. The pose stands on the enemy's foot and the core sits at its centre.
namespace enemy_node {

inline constexpr const char* Pose = "Pose";
inline constexpr const char* Core = "Core";
inline constexpr const char* Shield = "Shield";
inline constexpr const char* Rage = "Rage";
inline constexpr const char* Danger = "Danger";
inline constexpr const char* Charge = "Charge";

// The joint of the look's part of this index, or of its twin.
std::string Joint(std::size_t index, bool isTwin = false);

}  // namespace enemy_node

// Pupils hang from a point this far above the centre, so far that they slide rather than swing.
inline constexpr float GazeReach = 200;

// All that is drawn of one enemy. What its look does not call for is null.
struct EnemyRig {
    // Stands on the enemy's foot and holds its model, shadow, hit points and halo: what swells with it, while its
    // collider, on the root, keeps its size.
    SceneObject* figure = nullptr;
    SceneObject* visual = nullptr;
    // Between the model and its pose, on its foot, for one that is pressed flat against the walls.
    SceneObject* press = nullptr;
    SceneObject* jelly = nullptr;
    SceneObject* core = nullptr;
    Renderer* body = nullptr;
    // The other pictures that flash and glow with the body.
    std::vector<Renderer*> limbs;
    SceneObject* gaze = nullptr;
    std::vector<SceneObject*> lids;
    SceneObject* roller = nullptr;
    SceneObject* turret = nullptr;
    SceneObject* cracks = nullptr;
    // How far the model's widest picture reaches to either side of its middle, at rest.
    float reach = 0;

    SpriteRenderer* shadow = nullptr;
    SceneObject* lootHalo = nullptr;
    SceneObject* ice = nullptr;
    HpBarRenderer* hpBar = nullptr;
    WorldLabel* hpText = nullptr;
    LineRenderer* lightning = nullptr;

    SceneObject* muzzle = nullptr;
    LineRenderer* aimLine = nullptr;
    SceneObject* reticle = nullptr;
};

EnemyRig BuildEnemyRig(SceneObject& root, const EnemyTemplate& look);
// Has the marks that come and go with play rasterised ahead: the ice of a frozen enemy, a crusher's warning, a reticle.
void PrewarmRigMarks(const EnemyTemplate& look);

// Whether a part flashes and glows with the body.
bool TakesBodyColor(const EnemyPart& part);

}  // namespace quenvald
