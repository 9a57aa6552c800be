#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/handle.h"

namespace quenvald {

// A callback tied to a target: once the target has died, calling it does nothing. It is a method of the target, which
// costs no allocation and equals any other delegate of the same method and target, or else a lambda. Either may leave
// out the arguments altogether.
template <class... Args>
class Delegate final {
public:
    Delegate() = default;

    template <std::derived_from<Trackable> Target, class Callable>
    Delegate(Target& target, Callable callable) : _life(target.Life()), _target(&target) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Bind(target, callable);
        } else {
            _lambda = std::make_shared<Callable>(std::move(callable));
            _object = _lambda.get();
            _call = [](const Delegate& self, Args... args) { Call(*static_cast<Callable*>(self._object), args...); };
        }
    }

    explicit operator bool() const { return !_life.expired(); }

    // The call may destroy this delegate, say with the signal that holds it: all that is read of it is read before.
    void operator()(Args... args) const {
        if (!*this) return;
        // A lambda may clear or replace the delegate that holds it.
        const std::shared_ptr<void> running = _lambda;
        _call(*this, args...);
    }

    bool Targets(const Trackable& target) const { return *this && _target == &target; }

    bool operator==(const Delegate& other) const {
        return *this && other && _object == other._object && _method == other._method;
    }

private:
    template <class Target, class Signature, class Owner>
    void Bind(Target& target, Signature Owner::*method) {
        static_assert(sizeof(method) == sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        _object = static_cast<Owner*>(&target);
        _call = [](const Delegate& self, Args... args) {
            Signature Owner::*stored = nullptr;
            std::memcpy(&stored, self._method.data(), sizeof(stored));
            Owner& owner = *static_cast<Owner*>(self._object);
            // Not a word of self from here on: the call may destroy it.
            if constexpr (std::is_invocable_v<decltype(stored), Owner&, Args&...>) {
                (owner.*stored)(args...);
            } else {
                (owner.*stored)();
            }
        };
    }

    template <class Callable>
    static void Call(Callable& callable, Args&... args) {
        if constexpr (std::is_invocable_v<Callable&, Args&...>) {
            callable(args...);
        } else {
            callable();
        }
    }

    std::weak_ptr<void> _life;
    const Trackable* _target = nullptr;
    void* _object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    std::shared_ptr<void> _lambda;
    void (*_call)(const Delegate&, Args...) = nullptr;
};

}  // namespace quenvald
