#include "screens/screen_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "screens/home/tower_picture_data.h"

namespace quenvald {

void AddScreenKinds(AssetKinds& kinds) {
    kinds.Add<TowerPictureData>();
}

}  // namespace quenvald
