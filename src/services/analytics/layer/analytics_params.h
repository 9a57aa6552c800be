#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/ordered_map.h"

namespace quenvald {

using IdList = std::vector<std::string>;
using IdCounts = OrderedMap<std::string, int>;

// The forms that a parameter of an analytics event can take. Each provider turns them into what its service accepts.
using AnalyticsValue = std::variant<bool, int, double, std::string, IdList, IdCounts>;
using AnalyticsParams = OrderedMap<std::string, AnalyticsValue>;

// A set of the services that a call is meant for.
enum class AnalyticsProviderType { Mixpanel = 2, GameAnalytics = 4, Facebook = 8, Adjust = 16 };

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return static_cast<AnalyticsProviderType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(AnalyticsProviderType set, AnalyticsProviderType provider) {
    return (set | provider) == set;
}

}  // namespace quenvald
