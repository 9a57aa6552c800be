/*
 * Picks a clip by the lowest lasting drop that the monitor reports, and plays it on its own
 * object's animator.
 */
#include "run/camera/camera_transition_controller.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void CameraTransitionController::BeginTransition(const std::string& transitionName) {
    const auto drop = perfMonitor->GetLowestContinuousFPSDrop();
    // A drop without an entry in the map leaves the requested clip.
    const std::string* lighter = drop ? fpsThesholdTransitionPairs.Find(*drop) : nullptr;
    Object().Get<Animator>().Play(Symbol(lighter ? *lighter : transitionName));
}

}  // namespace quenvald
