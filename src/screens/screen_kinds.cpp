#include "screens/screen_kinds.h"

#include "framework/catalog/asset_kinds.h"

namespace quenvald {

void AddScreenKinds([[maybe_unused]] AssetKinds& kinds) {}

}  // namespace quenvald
