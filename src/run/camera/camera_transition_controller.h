#pragma once

#include <string>

#include "platform/core/ordered_map.h"
#include "run/camera/perf_monitor.h"

namespace quenvald {

// Plays the clips of the camera rig's animator, or a lighter one in their place on a device that has proved slow.
class CameraTransitionController final : public Component {
public:
    // The clip that stands in for all others when this is the lowest lasting drop.
    OrderedMap<PerfMonitor::FPSDropThreshold, std::string> fpsThesholdTransitionPairs;
    const PerfMonitor* perfMonitor = nullptr;

    void BeginTransition(const std::string& transitionName);
};

}  // namespace quenvald
