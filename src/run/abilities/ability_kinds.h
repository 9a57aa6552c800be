/*
 * Declares the call that adds the ability types to an AssetKinds.
 */
#pragma once

namespace quenvald {

class AssetKinds;

void AddAbilityKinds(AssetKinds& kinds);

}  // namespace quenvald
