#pragma once

#include "platform/graphics/sprite.h"
#include "screens/shop/skinnable_reward_button.h"

// What the quests, the milestones and the season have in common in their looks.
namespace quenvald {

// White, to be tinted: a stop on a track, as a disc or a capsule.
inline constexpr char TrackNodeSprite[] = "ui/node";
inline constexpr Color UnreachedColor = Color::Rgb(0x6a58a8);

SkinnableButtonSettings ClaimButtonSkin();
SkinnableButtonSettings ClaimedButtonSkin();

// A golden rim around its parent, for what can be claimed now. It breathes while it is active.
SceneObject& AddClaimableRim(SceneObject& parent);

}  // namespace quenvald
