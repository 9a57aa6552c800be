#pragma once

#include "framework/catalog/data_asset.h"
#include "platform/scene/component.h"

namespace quenvald {

// One kind of jolt. See ShakePosition.
class CameraShakeData final : public DataAsset {
public:
    float duration = 0;
    // In world units.
    float strength = 0;
    int vibrato = 10;
    float randomness = 90;

    void Read(RecordReader& in) override;
};

// Shakes the main camera for an impact, and leaves it where it was. It may sit on any object.
class CameraShakeController final : public Component {
public:
    void Shake(const CameraShakeData& data);
};

}  // namespace quenvald
