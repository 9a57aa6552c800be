#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace quenvald {

// The base of whatever others may outlive: it lets handles, subscriptions, tweens and routines notice its death. A
// copy would be a different object to all of them, so there are none.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // Expires when this object dies.
    std::weak_ptr<void> Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

protected:
    ~Trackable() = default;

    // Dies in the eyes of others ahead of the destructor.
    void Expire() { _life = Expired(); }

private:
    // Owns nothing, so every life taken from it has expired, yet it is not null, so none is made again.
    static std::shared_ptr<void> Expired() {
        static char mark;
        return {std::shared_ptr<void>(), &mark};
    }

    // Sixteen bytes in every scene object and every component.
    mutable std::shared_ptr<void> _life;
};

[[noreturn]] void ThrowEmptyHandle();

// A pointer that turns null when its object dies. Following a null one throws instead of corrupting memory.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(&object), _life(object.Life()) {}
    Handle(T* object) : _object(object), _life(object ? object->Life() : std::weak_ptr<void>()) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return !_life.expired(); }

    T& operator*() const {
        if (_life.expired()) ThrowEmptyHandle();
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace quenvald
