/*
 * Registers this layer's asset classes; a further one needs its own Add here before content files
 * can use it.
 */
#include "screens/screen_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "screens/home/tower_picture_data.h"
#include "screens/reward_reveal/chest_model_data.h"
#include "screens/shop/shop_header_data.h"

namespace quenvald {

void AddScreenKinds(AssetKinds& kinds) {
    kinds.Add<TowerPictureData>();
    kinds.Add<ChestModelData>();
    kinds.Add<ShopHeaderData>();
}

}  // namespace quenvald
