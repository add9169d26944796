#pragma once
// Routines that wait: C++20 coroutines owned by a component and resumed by the frame loop.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace crypta {

using RoutineId = uint64_t;

// co_await Wait{seconds}: resume once that much game time has passed (at the earliest the next frame).
struct Wait {
    double seconds = 0.;
};
// co_await NextFrame{}: resume in the next frame's routine phase.
struct NextFrame {};
// co_await EndOfFrame{}: resume at the end of the current frame, after the tweens.
struct EndOfFrame {};
// co_await WaitUntil{predicate}: resume in the first routine phase in which the predicate holds.
// Careful with g++ 12: it destroys a temporary in a co_await expression twice when the temporary is not trivially
// destructible, so a predicate that captures anything but plain values and pointers (a shared_ptr, a string, a
// Handle) must be awaited from a named variable: `WaitUntil ready{[h] { ... }}; co_await std::move(ready);`.
struct WaitUntil {
    std::function<bool()> predicate;
};

// A routine's coroutine: write a member function returning Routine and co_await the waits above.
// Contract: the body must not outlive its component's data; the scheduler destroys the frame when the owner goes.
class Routine {
public:
    enum class WaitKind { None, Time, NextFrame, EndOfFrame, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeTime = 0.;
        double waitSeconds = 0.;
        std::function<bool()> until;
        uint64_t suspendedFrame = 0;
        bool failed = false;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failed = true; }

        std::suspend_always await_transform(Wait wait)
        {
            waitKind = WaitKind::Time;
            waitSeconds = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame)
        {
            waitKind = WaitKind::NextFrame;
            return {};
        }
        std::suspend_always await_transform(EndOfFrame)
        {
            waitKind = WaitKind::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil wait)
        {
            waitKind = WaitKind::Until;
            until = std::move(wait.predicate);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if(this != &other)
        {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    promise_type& Promise() const { return handle.promise(); }
    void Resume() { handle.resume(); }

private:
    void Destroy()
    {
        if(handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

} // namespace crypta
