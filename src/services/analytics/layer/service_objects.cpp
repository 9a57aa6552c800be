/*
 * Starts attribution with the component's config unless startManually is set.
 */
#include "services/analytics/layer/service_objects.h"

#include "platform/app/application.h"
#include "platform/sdk/sdks.h"

namespace quenvald {

void AdjustComponent::Created() {
    if (!startManually) App().sdks->attribution.Start(config);
}

}  // namespace quenvald
