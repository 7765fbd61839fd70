#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Task.h"

namespace Tarvo {

class Component;
struct RoutineRun;
template <class T>
struct TaskWait;

namespace detail {
template <class A>
inline constexpr bool IsTask = false;
template <class T>
inline constexpr bool IsTask<Task<T>> = true;
template <class A>
concept NotTask = !IsTask<std::remove_cvref_t<A>>;
}  // namespace detail

// A frame routine: a coroutine that waits for game time, frames or conditions. Start one with
// Component::StartRoutine; `co_await` another Routine to run it to its end first.
//
// A routine may `co_await` a Task too: `int balance = co_await FetchBalance();` gives the value (or throws
// TaskFailure) in the first frame, after Update, that finds the task ended. The task never holds the
// routine: when the routine stops first (its component destroyed or deactivated, StopRoutine), the task
// ends later and nothing resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // A task is watched by the scheduler (see above); every other wait passes through as it is.
        template <detail::NotTask A>
        A&& await_transform(A&& awaitable) noexcept {
            return std::forward<A>(awaitable);
        }
        template <class T>
        TaskWait<T> await_transform(const Task<T>& task) {
            return TaskWait<T>{task};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a routine runs it inside the caller's run, now.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (h_) std::exchange(h_, {}).destroy();
    }
    Handle h_;
};

// Waits. All of them are awaited from inside a Routine.
enum class WaitKind : std::uint8_t { None, Frame, EndOfFrame, Seconds, RealSeconds, Until };

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time reaches now + seconds.
struct WaitSeconds : WaitBase {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Like WaitSeconds, on real (unscaled) time.
struct WaitRealSeconds : WaitBase {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Resumes in the next frame, after Update.
struct WaitFrame : WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Resumes at the end of this frame, after drawing.
struct WaitEndOfFrame : WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Checked every frame after Update; resumes on the first frame it holds (not at once).
struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};
// Checked every frame after Update; resumes on the first frame it no longer holds.
struct WaitWhile : WaitBase {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// How a routine awaits a task (see Routine): the scheduler watches a copy of the task each frame.
void WaitForTaskEnd(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> ended);
template <class T>
struct TaskWait {
    Task<T> task;
    bool await_ready() const noexcept { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        WaitForTaskEnd(h, [t = task] { return t.IsDone(); });
    }
    decltype(auto) await_resume() const { return task.await_resume(); }
};

using RoutineHandle = std::uint64_t;

}  // namespace Tarvo
