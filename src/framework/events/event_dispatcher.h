#pragma once

#include <concepts>
#include <type_traits>

#include "framework/events/base_event.h"
#include "framework/events/event_channel.h"

namespace quenvald {

template <class T>
concept Enumeration = std::is_enum_v<T>;

// The event bus. A dispatch calls every subscriber of the event's exact class, or of the enumeration value, in
// subscription order and before it returns. A subscription ends by itself when its target dies.
//
//     events.Add<LoginEvent>(*this, &Observer::OnLogin);
//     events.Dispatch(LoginEvent{});
class EventDispatcher final {
public:
    template <std::derived_from<BaseEvent> Event, class Target, class Callable>
    void Add(Target& target, Callable callback) {
        _objectDispatcher.Add(KeyOf<Event>(), Delegate<const Event&>(target, std::move(callback)));
    }

    template <std::derived_from<BaseEvent> Event, class Target, class Method>
    void Remove(Target& target, Method method) {
        _objectDispatcher.Remove(KeyOf<Event>(), Delegate<const Event&>(target, method));
    }

    template <std::derived_from<BaseEvent> Event>
    void Dispatch(const Event& event) {
        _objectDispatcher.Dispatch<const Event&>(KeyOf<Event>(), event);
    }

    template <Enumeration Id, class Target, class Callable>
    void Add(Id eventId, Target& target, Callable callback) {
        _enumDispatcher.Add(KeyOf<Id>(static_cast<int>(eventId)), Delegate<>(target, std::move(callback)));
    }

    template <Enumeration Id, class Target, class Method>
    void Remove(Id eventId, Target& target, Method method) {
        _enumDispatcher.Remove(KeyOf<Id>(static_cast<int>(eventId)), Delegate<>(target, method));
    }

    template <Enumeration Id>
    void Dispatch(Id eventId) {
        _enumDispatcher.Dispatch(KeyOf<Id>(static_cast<int>(eventId)));
    }

private:
    template <class T>
    static EventChannel::Key KeyOf(int value = 0) {
        return {typeid(T), value};
    }

    EventChannel _objectDispatcher;
    EventChannel _enumDispatcher;
};

}  // namespace quenvald
