/*
 * Declares one final observer for each event type, bound to it by the ObserverOf base that it
 * derives from. The OnEvent overrides are private, so outside code cannot call them on these types
 * directly.
 */
#pragma once

#include "progression/events/progression_events.h"
#include "services/analytics/observers/analytics_event_observer.h"

// What the player buys, and the advertisements that they watch instead.
namespace quenvald {

class ChestOpenedObserver final : public ObserverOf<ChestOpenedEvent> {
    void OnEvent(const ChestOpenedEvent& event) override;
};

class PurchaseStartObserver final : public ObserverOf<PurchaseStartEvent> {
    void OnEvent(const PurchaseStartEvent& event) override;
};

class PurchaseCompleteObserver final : public ObserverOf<PurchaseCompleteEvent> {
    void OnEvent(const PurchaseCompleteEvent& event) override;
};

class PurchaseFailedObserver final : public ObserverOf<PurchaseFailedEvent> {
    void OnEvent(const PurchaseFailedEvent& event) override;
};

class BundleBoughtObserver final : public ObserverOf<BundleBoughtEvent> {
    void OnEvent(const BundleBoughtEvent& event) override;
};

class PremiumPassPurchasedObserver final : public ObserverOf<PremiumPassPurchasedEvent> {
    void OnEvent(const PremiumPassPurchasedEvent& event) override;
};

// One class covers the whole course of an advertisement because AdEvent carries its state, whereas
// the start, completion and failure of a purchase are separate event types.
class AdObserver final : public ObserverOf<AdEvent> {
    void OnEvent(const AdEvent& event) override;
};

}  // namespace quenvald
