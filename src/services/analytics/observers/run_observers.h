/*
 * Ties each event of a run to its own observer. ObserverOf subscribes and empties the parameters
 * before OnEvent, so nothing carries over from one event to the next.
 */
#pragma once

#include "progression/events/progression_events.h"
#include "run/screens/ability_choice/ability_selected_event.h"
#include "services/analytics/observers/analytics_event_observer.h"

// What happens in a run.
namespace quenvald {

class PlaythroughStartObserver final : public ObserverOf<GameStartEvent> {
    void OnEvent(const GameStartEvent& event) override;
};

// The first completion also goes to attribution, with an extra event for chapter 1.
class PlaythroughCompleteObserver final : public ObserverOf<GameCompleteEvent> {
    void OnEvent(const GameCompleteEvent& event) override;
};

// Needs an event that converts to RunSuccessEvent, as the playthrough's completion does.
class StageCompleteObserver final : public ObserverOf<StageCompleteEvent> {
    void OnEvent(const StageCompleteEvent& event) override;
};

class PlaythroughFailedObserver final : public ObserverOf<GameFailedEvent> {
    void OnEvent(const GameFailedEvent& event) override;
};

class PlayerRevivedObserver final : public ObserverOf<ReviveEvent> {
    void OnEvent(const ReviveEvent& event) override;
};

class PlayerDiedObserver final : public ObserverOf<PlayerDiedEvent> {
    void OnEvent(const PlayerDiedEvent& event) override;
};

// Reports the whole offer beside the choice, so that refused abilities are known too.
class AbilitySelectedObserver final : public ObserverOf<AbilitySelectedEvent> {
    void OnEvent(const AbilitySelectedEvent& event) override;
};

class UltimateActivatedObserver final : public ObserverOf<UltimateActivatedEvent> {
    void OnEvent(const UltimateActivatedEvent& event) override;
};

}  // namespace quenvald
