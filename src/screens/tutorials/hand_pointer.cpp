#include "screens/tutorials/hand_pointer.h"

#include "platform/app/screen.h"

namespace quenvald {
namespace {

// The room that the hand takes beside and below its fingertip.
constexpr float Reach = 170;

}  // namespace

void HandPointer::PointAt(const RectTransform& target, Vec2 offset) {
    _target = target;
    _offset = offset;
    Object().SetActive(true);
    LateUpdate();
}

void HandPointer::LateUpdate() {
    if (!_target) return;
    const Vec2 tip = _target->WorldRect().Centre() + _offset;
    Object().SetPosition({tip, 0});
    arm->SetLocalScale({tip.x + Reach > ReferenceSize.x ? -1 : 1, tip.y < Reach ? -1 : 1, 1});
}

}  // namespace quenvald
