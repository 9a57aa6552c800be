#pragma once

#include "platform/core/symbol.h"

// What an enemy's animator is told. A rig need not have every clip.
namespace quenvald::enemy_clip {

inline const Symbol Idle("Idle");
inline const Symbol Spawn("Spawn");
inline const Symbol Bounce("Bounce");
inline const Symbol Death("Death");
inline const Symbol Flinch("Flinch");
inline const Symbol CritHit("OnCritHit");
inline const Symbol HitMelee("HitMelee");
inline const Symbol HitPlayer("HitPlayer");
inline const Symbol Grapple("Grapple");
inline const Symbol SpawnMinion("SpawnMinion");
inline const Symbol ShootBlocked("ShootBlocked");
inline const Symbol GunShieldDestroyed("GunShieldDestroyed");
inline const Symbol Holstered("Holstered");
inline const Symbol WindUp("WindUp");
inline const Symbol LaunchProjectile("OnLaunchProjectile");
inline const Symbol ReadyFall("OnReadyFall");
inline const Symbol Fall("OnFall");
inline const Symbol FallImpact("OnFallImpact");
inline const Symbol Climb("OnClimb");

// Parameters. The velocity is in world units a frame, against the direction of travel.
inline const Symbol HasGunShield("hasGunShield");
inline const Symbol VelX("VelX");
inline const Symbol VelY("VelY");

// The event of each explosion in a boss's death.
inline const Symbol Blast("Blast");

}  // namespace quenvald::enemy_clip
