#pragma once

namespace quenvald {

class AssetKinds;

// Lets content files hold the records of this layer.
void AddProgressionKinds(AssetKinds& kinds);

}  // namespace quenvald
