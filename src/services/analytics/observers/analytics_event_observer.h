#pragma once

#include <initializer_list>
#include <string>

#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "services/analytics/analytics_event_manager.h"

namespace quenvald {

class CostResult;
struct RunSuccessEvent;

// Turns one kind of game event into an analytics event: it fills the parameters, from the event and from the groups
// that many events share, and sends them through the hub.
class AnalyticsEventObserver : public Trackable {
public:
    virtual ~AnalyticsEventObserver() = default;

    void Initialize(EventDispatcher& dispatcher, const AnalyticsEventManager& manager);

protected:
    // Subscribes.
    virtual void OnInitialized() = 0;

    void AddContext(const ContextSpecificParams& context);
    // What the hero took into the run.
    void AddLoadout();
    void AddHeroLevel();
    void AddTalents();
    void AddGold();
    void AddChapter();
    void AddSpent(const CostResult& cost);
    void AddRunSuccess(const RunSuccessEvent& event);
    void AddProduct(const PurchaseEvent& event);

    void Send(const std::string& eventName) const;
    // An attribution event, with only these of the parameters.
    void Attribute(const std::string AdjustTokens::*token, std::initializer_list<const char*> keys = {}) const;

    EventDispatcher* eventDispatcher = nullptr;
    const AnalyticsEventManager* analyticsEventManager = nullptr;
    AnalyticsParams params;
};

// The observer of one class of event. Each event starts from empty parameters.
template <class Event>
class ObserverOf : public AnalyticsEventObserver {
    virtual void OnEvent(const Event& event) = 0;

    void OnInitialized() final {
        eventDispatcher->template Add<Event>(*this, [this](const Event& event) {
            params.Clear();
            OnEvent(event);
        });
    }
};

}  // namespace quenvald
