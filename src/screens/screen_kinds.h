#pragma once

namespace quenvald {

class AssetKinds;

// Lets content files hold the records and templates of this layer.
void AddScreenKinds(AssetKinds& kinds);

}  // namespace quenvald
