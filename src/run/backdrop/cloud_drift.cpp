#include "run/backdrop/cloud_drift.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "run/arena/arena.h"

namespace quenvald {
namespace {

// From the arena's middle: half of it and half of the widest cloud.
constexpr float Reach = Arena::Width / 2 + 100;

}  // namespace

void CloudDrift::Update() {
    Vec3 position = Object().LocalPosition();
    position.x += speed * Time::DeltaTime();
    if (position.x > Reach) position.x -= 2 * Reach;
    Object().SetLocalPosition(position);
}

}  // namespace quenvald
