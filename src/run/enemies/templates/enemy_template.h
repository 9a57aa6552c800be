#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

class AnimationSet;

// One picture of an enemy's rig. Places are in world units from the enemy's centre.
struct EnemyPart {
    // How it moves.
    enum class Role {
        Fixed,
        // The one main picture.
        Body,
        Pupils,
        Lids,
        Wing,
        // An insect's wing.
        Buzz,
        Sway,
        Pulse,
        Spin,
        // Turned by the bounce.
        Roll,
        // Kicks at each shot. A turret also turns towards its aim.
        Barrel,
        Turret,
        Shield,
        // On a shield that is half worn down.
        Cracks,
        // Lights up before a crusher drops.
        Rage,
    };

    Sprite picture;
    Role role = Role::Fixed;
    Vec2 centre{0};
    // What it turns and swells about.
    Vec2 joint{0};
    // It has a twin on the other side.
    bool mirrored = false;

    void Read(RecordReader& in);
};

// An enemy's look: how one enemy of the catalog appears. It builds the agent with its collider, its debuffs and all
// that shows and sounds what happens to it; what it does is in its AgentData. A new enemy is therefore some pictures
// and two records.
class EnemyTemplate final : public AgentTemplateAsset {
public:
    // The hang at the top of each bounce.
    struct Flap {
        float duration = 1;
        float durationRandom = 0;
        float height = 0;

        void Read(RecordReader& in);
    };

    // The width and height of its body.
    float size = 48;
    // From back to front.
    std::vector<EnemyPart> parts;
    // Of what flies off it.
    Color color;
    // How far its pupils travel to either side.
    float gaze = 0;

    // It wobbles when it lands, and no two have quite the same shade.
    bool isJelly = false;
    // It is square, and marks the ground before it drops.
    bool isCrusher = false;
    // It moves with more weight, and takes a second to die.
    bool isBoss = false;
    // A shooter's: where its shots start.
    std::optional<Vec2> muzzle;
    std::optional<Flap> flap;
    // Its scale by the time that it dies.
    float growth = 1;
    // How many shots break its shield, if its AgentData gives it one.
    int shieldStrength = 1;

    bool Has(EnemyPart::Role role) const;
    // Whether it leans in and is pressed flat at the walls to stay on screen, as only the large ones need to.
    bool IsKeptInView() const;
    // Has its pictures rasterised with the next frame.
    void PrewarmPictures() const;

    void Read(RecordReader& in) override;
    void Link(AssetManager& assets, const RecordFaults& faults) override;

protected:
    void Build(SceneObject& root) const override;

private:
    std::shared_ptr<const AnimationSet> _animations;
};

}  // namespace quenvald
