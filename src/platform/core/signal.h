#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/delegate.h"

namespace quenvald {

// A notification with any number of listeners. Raising it calls, in subscription order, those who were subscribed at
// that moment and are still alive. Listeners may do anything meanwhile: subscribe, unsubscribe, raise it again, even
// destroy it. A subscription ends by itself when its target dies, so nothing needs to unsubscribe in order to be safe.
//
//     hero.OnDead.Subscribe(*this, &HpBar::StopHeart);
//     button.onClick.Subscribe(*this, [this, index] { Select(index); });
template <class... Args>
class Signal final {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal() {
        for (const Raising* raising = _raising; raising; raising = raising->outer) {
            raising->signal = nullptr;
        }
    }

    template <class Target, class Callable>
    void Subscribe(Target& target, Callable callable) {
        // Without this, a signal that is seldom raised would collect the dead listeners of every scene.
        if (_slots.size() == _slots.capacity()) {
            _stale = true;
            Sweep();
        }
        _slots.push_back({Delegate<Args...>(target, std::move(callable))});
    }

    // Ends every subscription of this method of this target.
    template <class Target, class Method>
    void Unsubscribe(Target& target, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda has no name: use UnsubscribeAll");
        const Delegate<Args...> named(target, method);
        RemoveIf([&](const Slot& slot) { return slot.delegate == named; });
    }

    void UnsubscribeAll(const Trackable& target) {
        RemoveIf([&](const Slot& slot) { return slot.delegate.Targets(target); });
    }

    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    void Raise(Args... args) {
        if (_slots.empty()) return;
        const Raising raising(*this);
        const std::uint64_t number = ++_raiseCount;
        const std::size_t count = _slots.size();
        // NOLINTNEXTLINE(clang-analyzer-core.StackAddressEscape): a false alarm, since raising's destructor unlinks it
        for (std::size_t i = 0; i < count && raising.signal; ++i) {
            const Slot& slot = _slots[i];
            if (!slot.IsCurrent()) _stale = true;
            if (slot.lastRaise < number) continue;
            // The listener may move the slots or destroy them: a delegate takes all it needs before it calls.
            slot.delegate(args...);
        }
    }

private:
    static constexpr std::uint64_t Open = UINT64_MAX;

    struct Slot {
        Delegate<Args...> delegate;
        // The number of the last raise that began before it was removed.
        std::uint64_t lastRaise = Open;

        bool IsCurrent() const { return lastRaise == Open && delegate; }
    };

    // One raise in progress. The signal's destructor tells it that there is nothing to come back to.
    struct Raising {
        explicit Raising(Signal& raised) : signal(&raised), outer(raised._raising) { raised._raising = this; }
        ~Raising() {
            if (!signal) return;
            signal->_raising = outer;
            signal->Sweep();
        }

        mutable Signal* signal;
        const Raising* outer;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Slot& slot : _slots) {
            if (slot.lastRaise == Open && matches(slot)) {
                slot.lastRaise = _raiseCount;
                _stale = true;
            }
        }
        Sweep();
    }

    // Only after a removal, or once a raise has met a listener that died: most raises remove nobody.
    void Sweep() {
        if (_raising || !_stale) return;
        std::erase_if(_slots, [](const Slot& slot) { return !slot.IsCurrent(); });
        _stale = false;
    }

    std::vector<Slot> _slots;
    const Raising* _raising = nullptr;
    std::uint64_t _raiseCount = 0;
    bool _stale = false;
};

}  // namespace quenvald
