/*
 * Tells the physics which layers touch in a run; a new layer needs its pairs added to this list.
 */
#include "run/arena/layers.h"

#include "platform/physics/physics.h"

namespace quenvald::Layers {

void SetUpContacts() {
    ThePhysics().SetTouchingLayers({{Bullet, Agent},
                                    {Bullet, Block},
                                    {Agent, Hero},
                                    {Agent, Ultimate},
                                    {EnemyProjectile, Hero},
                                    {EnemyProjectile, Block}});
}

}  // namespace quenvald::Layers
