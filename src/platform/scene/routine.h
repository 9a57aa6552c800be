#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace quenvald {

// What a routine can wait for. Every wait lasts at least until the next frame, except the one for this frame's end.
struct Wait {
    enum class Kind { Scaled, Real, Frame, FrameEnd, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

struct NextFrameTag {};
struct EndOfFrameTag {};
inline constexpr NextFrameTag NextFrame;
inline constexpr EndOfFrameTag EndOfFrame;

// Scaled time: it stands still in a pause.
struct Seconds {
    explicit Seconds(float length) : value(length) {}
    float value;
};

struct RealSeconds {
    explicit RealSeconds(float length) : value(length) {}
    float value;
};

// Anything that can say when it is over, such as a tween, can be waited for. It is asked once a frame.
template <class T>
concept Finishable = std::copyable<T> && requires(const T& work) {
    { work.IsFinished() } -> std::convertible_to<bool>;
};

// A function that takes time. A component starts it and owns it; it runs at once up to its first wait, and stops
// silently at its next wait once the owner's object has been deactivated or destroyed. It outlives the call that made
// it, so it takes its arguments by value and is a method, never a lambda with captures.
//
//     Routine Door::Swing(float pause) {
//         co_await Seconds(pause);
//         co_await Creak();  // another routine
//     }
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    // Runs another routine to its end inside the one that awaits it.
    struct Nested {
        Coroutine inner;

        bool await_ready() const { return false; }
        bool await_suspend(Coroutine outer) const;
        void await_resume() const {}
    };

    struct promise_type {
        // Routines start in the thick of a fight, so their frames come from a pool.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::suspend_always await_transform(NextFrameTag) { return Begin({Wait::Kind::Frame}); }
        std::suspend_always await_transform(EndOfFrameTag) { return Begin({Wait::Kind::FrameEnd}); }
        std::suspend_always await_transform(Seconds s) { return Begin({Wait::Kind::Scaled, s.value}); }
        std::suspend_always await_transform(RealSeconds s) { return Begin({Wait::Kind::Real, s.value}); }
        Nested await_transform(const Routine& routine) const { return {routine._coroutine}; }

        template <Finishable Work>
        std::suspend_always await_transform(const Work& work) {
            return Begin({Wait::Kind::Condition, 0, [work] { return work.IsFinished(); }});
        }

        std::suspend_always Begin(Wait next) {
            wait = std::move(next);
            return {};
        }

        Wait wait;
        Coroutine inner;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    // Runs up to the next wait and answers whether there is one.
    static bool Resume(Coroutine coroutine);

    Coroutine _coroutine;
};

// Names a started routine or a delayed call. It stays harmless after that has ended.
class RoutineHandle final {
public:
    RoutineHandle() = default;

    void Stop() const;
    bool IsRunning() const;
    bool IsFinished() const { return !IsRunning(); }

private:
    friend class Scheduler;

    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

}  // namespace quenvald
