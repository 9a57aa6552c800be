/*
 * Defines records that travel over the event bus as plain structs holding their own values.
 * EventDispatcher files subscribers under the exact type named, so inheritance here shares fields
 * but does not widen who hears an event. A handler receives the record by const reference and must
 * copy what it wants to keep after the dispatch.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/events/base_event.h"

// The game events that carry only plain values.

namespace quenvald {

// Where in which kind of run an event happened, as named values in a fixed order.
using ContextSpecificParams = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

struct LoginEvent : BaseEvent {};

// The empty base counts as the first element of a braced list, so it needs its own braces:
// MigrationEvent{{}, "1.0", "1.1"}.
struct MigrationEvent : BaseEvent {
    std::string previousVersion;
    std::string currentVersion;
};

struct AdEvent : BaseEvent {
    enum class AdState { Initiated = 0, Completed = 1, Cancelled = 2, Unavailable = 3 };

    AdState state = AdState::Initiated;
    std::string context;
};

struct MenuOpenedEvent : BaseEvent {
    std::string menuName;
};

struct EquipmentStatOpenedEvent : BaseEvent {
    std::string chapterId;
};

struct PlayerDiedEvent : BaseEvent {
    ContextSpecificParams contextSpecificParams;
    std::vector<std::string> allAbilities;
    int reviveCount = 0;
    int timeInSeconds = 0;
};

struct UltimateActivatedEvent : BaseEvent {
    std::string ultimateName;
    ContextSpecificParams contextSpecificParams;
};

struct MilestoneRewardClaimedEvent : BaseEvent {
    int chapterIndex = 0;
    int stageIndex = 0;
    int difficulty = 0;
    int rewardIndex = 0;
};

struct DailyQuestCompleteEvent : BaseEvent {
    std::string dailyQuestId;
};

struct DailyQuestRewardClaimedEvent : BaseEvent {
    int rewardIndex = 0;
};

struct SeasonRewardClaimedEvent : BaseEvent {
    int rewardIndex = 0;
    bool premiumPassActive = false;
    int seasonNumber = 0;
    int seasonLevel = 0;
    // "Free" or "Premium".
    std::string rewardTrack;
};

// What every event about a real-money purchase says of it.
struct PurchaseEvent : BaseEvent {
    std::string productId;
    std::string localizedCurrency;
    std::string localizedPrice;
    std::string price;
    std::string context;
};

// Adds no field, yet as a type of its own it has its own key on the bus: a subscriber to
// PurchaseEvent does not hear it.
struct PurchaseStartEvent : PurchaseEvent {};

struct PurchaseCompleteEvent : PurchaseEvent {};

struct PurchaseFailedEvent : PurchaseEvent {
    std::string reason;
};

// In a braced list the purchase fields come first in braces of their own, followed by the season's
// number and level.
struct PremiumPassPurchasedEvent : PurchaseEvent {
    int seasonNumber = 0;
    int seasonLevel = 0;
};

}  // namespace quenvald
