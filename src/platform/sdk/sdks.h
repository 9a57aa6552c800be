#pragma once

#include "platform/sdk/analytics_log.h"
#include "platform/sdk/analytics_stand_ins.h"
#include "platform/sdk/answer_queue.h"
#include "platform/sdk/pellix_stand_in.h"
#include "platform/sdk/store_stand_in.h"

namespace quenvald {

// The commercial services of one run of the game, at `App().sdks`. The game holds them by their interfaces; only the
// screens that present an advertisement or a purchase know that they are stand-ins.
class Sdks final {
    AnswerQueue _answers;
    AnalyticsLog _log;

public:
    Sdks(const SdkConditions& conditions, DataFolder& folder)
        : _log(folder), pellix(conditions, _answers), store(conditions, _answers) {}

    void DeliverAnswers() { _answers.Deliver(); }

    PellixStandIn pellix;
    StoreStandIn store;
    ProductAnalyticsStandIn productAnalytics{_log};
    GameAnalyticsStandIn gameAnalytics{_log};
    SocialNetworkStandIn socialNetwork{_log};
    AttributionStandIn attribution{_log};
};

}  // namespace quenvald
