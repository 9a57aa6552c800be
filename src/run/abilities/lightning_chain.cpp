/*
 * Carries a lightning strike from the enemy hit to others near it. Strike first gathers the
 * victims, then damages them and collects their positions, and last hands these to the target's
 * debuff to show the jumps. A target without that debuff still passes the damage on.
 */
#include "run/abilities/lightning_chain.h"

#include "run/enemies/debuffs/debuffs.h"

namespace quenvald {

void LightningChain::Strike(SceneObject& target, float radius, int mostTargets, int damage) {
    LightningDebuff* source = target.Find<LightningDebuff>();
    if (source) source->Hit();

    // All are picked before any is hurt, since a death changes the list.
    PickNewestNear(target, radius, mostTargets);
    _destinations.clear();
    // Walks the picks backwards, so enemies picked as C, B, A are hurt as A, B, C.
    for (auto picked = _picked.rbegin(); picked != _picked.rend(); ++picked) {
        Agent& agent = **picked;
        if (auto* debuff = agent.Object().Find<LightningDebuff>()) debuff->PropagateHit();
        agent.DecrementHp(damage, false);
        _destinations.push_back(agent.Object().Position());
    }
    if (source && !_destinations.empty()) source->Propagate(_destinations);
}

void LightningChain::PickNewestNear(const SceneObject& target, float radius, int mostTargets) {
    _picked.clear();
    const Vec3 origin = target.Position();
    const std::vector<Agent*>& agents = agentsOnScreen->Items();
    // Starts at the end of the list, so when more enemies are in range than may be hit, the latest
    // added win.
    for (auto next = agents.rbegin(); next != agents.rend() && std::ssize(_picked) < mostTargets; ++next) {
        Agent& agent = **next;
        if (&agent.Object() == &target || agent.IsDead()) continue;
        if (glm::distance(agent.Object().Position(), origin) <= radius) _picked.push_back(&agent);
    }
}

}  // namespace quenvald
