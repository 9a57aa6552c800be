#pragma once

#include "platform/scene/component.h"
#include "platform/sdk/analytics.h"

// Two of the services have an object in the scene. A scene may bring its own; otherwise their providers make them.
namespace quenvald {

// Only marks its object: the provider starts the service.
class GameAnalyticsComponent final : public Component {};

// Starts the attribution service as soon as its object is active.
class AdjustComponent final : public Component {
public:
    AttributionConfig config;
    bool startManually = true;

    void Created() override;
};

}  // namespace quenvald
