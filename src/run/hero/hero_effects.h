#pragma once

namespace quenvald {

class Hero;
class HeroAnimationController;
class HeroModel;

// Adds all that is seen around the hero, such as its shadow, dust, sparkles and shield, and binds it to the hooks.
void AddHeroEffects(Hero& hero, HeroModel& model, HeroAnimationController& animation);

}  // namespace quenvald
