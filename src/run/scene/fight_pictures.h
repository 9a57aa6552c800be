#pragma once

#include <span>

#include "progression/catalog/game_mode.h"

namespace quenvald {

class AbilityData;
class SceneObject;

// Has the pictures and glyphs that come up in the middle of a fight rasterised during the run's first frames, while its
// opening panel is up. The enemies' own are seen to when their pools are filled.
void PrewarmFightPictures(GameMode mode);
// The same for a part of the head-up display that is still hidden: its pictures, and the text and any digits of its
// labels, also while a punch blows them up by as much as this.
void PrewarmView(const SceneObject& view, float largestScale = 1);
// The same for a view that names any of these abilities in its labels, in the middle of a fight.
void PrewarmAbilityNames(const SceneObject& view, std::span<const AbilityData* const> abilities);
// The hero's own pictures and its weapon's, for when it is resized to this share of its natural size.
void PrewarmGrownHero(const SceneObject& hero, float scale);
// The same for every size that a run's abilities can give it.
void PrewarmHeroReach(const SceneObject& hero, std::span<const AbilityData* const> abilities);
// Whether a fight may begin: all that was prewarmed has been rasterised, or the screen is not being drawn at all.
bool FightPicturesAreReady();

}  // namespace quenvald
