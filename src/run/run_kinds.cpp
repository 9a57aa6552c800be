#include "run/run_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "run/camera/camera_shake_controller.h"

namespace quenvald {

void AddRunKinds(AssetKinds& kinds) {
    kinds.Add<CameraShakeData>();
}

}  // namespace quenvald
