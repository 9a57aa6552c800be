#pragma once

namespace quenvald {

class AssetKinds;

// Lets content files hold the records and templates of this layer.
void AddRunKinds(AssetKinds& kinds);

}  // namespace quenvald
