#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarvo {

// How a task coroutine fails: `throw TaskFailure("transaction error")`. The message is what the awaiting
// caller (or Then) sees.
class TaskFailure : public std::runtime_error {
public:
    explicit TaskFailure(const std::string& message) : std::runtime_error(message) {}
};

// Work posted to the main thread, run once per frame by the frame loop (or by a test pumping it).
class MainThread {
public:
    static void Post(std::function<void()> work);  // any thread
    // Runs `work` on the main thread once `realSeconds` have passed (checked as the queue is drained).
    static void PostAfter(double realSeconds, std::function<void()> work);
    static std::size_t Drain();  // main thread; returns how many ran
    static bool IsMainThread();
    static void AdoptCurrentThread();  // the frame loop's thread is the main one
};

// A small pool of threads for blocking work (HTTP).
class WorkerPool {
public:
    static void Submit(std::function<void()> job);
    static int ThreadCount();
};

namespace detail {

template <class T>
struct TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, char, T>> value;
    std::string error;
    bool done = false;
    bool failed = false;
    std::coroutine_handle<> continuation;
    std::vector<std::function<void()>> callbacks;

    void Finish() {
        done = true;
        auto cont = std::exchange(continuation, {});
        auto cbs = std::move(callbacks);
        callbacks.clear();
        if (cont) cont.resume();
        for (auto& cb : cbs) cb();
    }
    void Fail(std::string message) {
        error = std::move(message);
        failed = true;
        Finish();
    }
};

inline std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace detail

// An asynchronous result. A task coroutine starts at once and runs until its first wait; awaiting a task
// gives its value or rethrows its failure as TaskFailure, so failures travel up a chain of awaits.
template <class T = void>
class [[nodiscard]] Task {
    using State = detail::TaskState<T>;

public:
    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = detail::DescribeCurrentException(); }
        std::optional<std::string> failure;
        // The frame is gone once the promise is; completing then is safe for whoever waits.
        ~PromiseBase() {
            if (state->done) return;
            if (failure)
                state->Fail(*failure);
            else if (!state->value && !std::is_void_v<T>)
                state->Fail("task ended without a result");
            else
                state->Finish();
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() { this->state->value.emplace(char{}); }
    };
    struct ValuePromise : PromiseBase {
        template <class U>
        void return_value(U&& v) {
            if constexpr (!std::is_void_v<T>) this->state->value.emplace(std::forward<U>(v));
        }
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

    Task() = default;

    static Task FromResult(std::conditional_t<std::is_void_v<T>, char, T> v = {}) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(v));
        s->done = true;
        return Task(s);
    }
    static Task FromError(std::string message) {
        auto s = std::make_shared<State>();
        s->error = std::move(message);
        s->failed = true;
        s->done = true;
        return Task(s);
    }

    bool Valid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->done; }
    bool Failed() const { return state_ && state_->failed; }
    bool Succeeded() const { return IsDone() && !Failed(); }
    const std::string& Error() const { return state_->error; }
    decltype(auto) Result() const {
        if constexpr (!std::is_void_v<T>) return (*state_->value);
    }

    // Runs `cb` when the task ends (at once if it has); the callback reads the task it is given.
    void Then(std::function<void(const Task&)> cb) const {
        Task self = *this;
        if (state_->done) {
            cb(self);
            return;
        }
        state_->callbacks.push_back([self, cb = std::move(cb)] { cb(self); });
    }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> h) const { state_->continuation = h; }
    decltype(auto) await_resume() const {
        if (state_->failed) throw TaskFailure(state_->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

private:
    template <class>
    friend class TaskSource;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

// A task completed by hand, for callback-shaped work (a clipboard answer, a purchase result).
template <class T = void>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (state_->done) return;
        state_->value.emplace(std::move(value));
        state_->Finish();
    }
    void SetResult() requires std::is_void_v<T> {
        if (state_->done) return;
        state_->value.emplace(char{});
        state_->Finish();
    }
    void SetError(std::string message) {
        if (!state_->done) state_->Fail(std::move(message));
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Runs blocking work on the pool; the task ends on the main thread. An exception from the work fails it.
template <class F, class R = std::invoke_result_t<F>>
Task<R> RunOnWorker(F work) {
    TaskSource<R> source;
    auto task = source.GetTask();
    WorkerPool::Submit([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                MainThread::Post([source]() mutable { source.SetResult(); });
            } else {
                auto result = std::make_shared<R>(work());
                MainThread::Post([source, result]() mutable { source.SetResult(std::move(*result)); });
            }
        } catch (...) {
            MainThread::Post([source, message = detail::DescribeCurrentException()]() mutable {
                source.SetError(message);
            });
        }
    });
    return task;
}

// Ends on the main thread after `realSeconds`, without holding a worker.
Task<void> Delay(double realSeconds);

// Pumps the main-thread queue until the task ends or `timeoutSeconds` pass (tools and tests only; the game
// awaits instead). Returns whether it ended.
bool PumpUntilDone(const std::function<bool()>& done, double timeoutSeconds);
template <class T>
bool Wait(const Task<T>& task, double timeoutSeconds = 30) {
    return PumpUntilDone([&] { return task.IsDone(); }, timeoutSeconds);
}

}  // namespace Tarvo
