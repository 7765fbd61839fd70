/*
 * Exercises coroutine tasks that move work to a worker thread and come back to the main thread.
 * Three small coroutines supply a success, a failure and a chain of both. Tests that need
 * continuations mostly run a HeadlessGame's frames until the task is done, since the test's own
 * thread is the main thread and has to be given the chance to resume them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Task.h"

namespace Tarvo {
namespace {

Task<int> Doubled(int v) {
    // The lambda copies v, so the worker does not depend on the coroutine's frame.
    int r = co_await RunOnWorker([v] {
        EXPECT_FALSE(MainThread::IsMainThread());
        return v * 2;
    });
    EXPECT_TRUE(MainThread::IsMainThread()) << "the continuation runs on the main thread";
    co_return r;
}

// Takes the message by value because the coroutine suspends before using it, and a reference could
// outlive the caller's string. The empty worker job makes the throw happen after a resume, not
// during the first call.
Task<int> FailsWith(std::string message) {
    co_await RunOnWorker([] {});
    throw TaskFailure(message);
}

// The first await gives 4. The second rethrows the failure here, so the sum is not reached and the
// error becomes this task's own.
Task<std::string> Chain() {
    int a = co_await Doubled(2);
    int b = co_await FailsWith("transaction error");  // never returns
    co_return std::to_string(a + b);
}

TEST(Tasks, ContinuationResumesOnTheMainThreadInTheFrameLoop) {
    HeadlessGame game;
    auto task = Doubled(21);
    // Cannot be done yet: the continuation needs this thread, and no frame has run.
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(game.RunUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(task.Result(), 42);
}

TEST(Tasks, FailureTravelsUpTheChainAsAMessage) {
    HeadlessGame game;
    auto task = Chain();
    ASSERT_TRUE(Wait(task, 10));
    EXPECT_TRUE(task.Failed());
    EXPECT_EQ(task.Error(), "transaction error");
}

TEST(Tasks, WorkThatThrowsFailsTheTask) {
    // The explicit int is needed because a body that only throws would be deduced as void.
    auto task = RunOnWorker([]() -> int { throw std::runtime_error("no route to host"); });
    ASSERT_TRUE(Wait(task, 10));
    EXPECT_TRUE(task.Failed());
    EXPECT_EQ(task.Error(), "no route to host");
}

TEST(Tasks, SourceCompletesByHandAndThenSeesTheResult) {
    TaskSource<std::string> source;
    std::string seen;
    source.GetTask().Then([&](const Task<std::string>& t) { seen = t.Succeeded() ? t.Result() : t.Error(); });
    EXPECT_TRUE(seen.empty());
    source.SetResult("0xabc");
    // The first completion wins, so seen keeps the value from SetResult.
    source.SetError("ignored: already done");
    EXPECT_EQ(seen, "0xabc");
    auto failed = Task<int>::FromError("sign error");
    // The task has already failed, so the callback runs at once without a frame.
    failed.Then([&](const Task<int>& t) { seen = t.Error(); });
    EXPECT_EQ(seen, "sign error");
}

TEST(Tasks, ADroppedTaskStillFinishesSafely) {
    HeadlessGame game;
    // Declared outside the inner block, because the worker may write to it after the task handle
    // is gone.
    std::atomic<bool> ran{false};
    {
        auto t = RunOnWorker([&] {
            ran = true;
            return 1;
        });
    }
    game.RunUntil([&] { return ran.load(); });
    game.RunFrames(2);
    EXPECT_TRUE(ran);
}

TEST(Tasks, DelayEndsOnTheMainThreadAfterRealTime) {
    HeadlessGame game;
    // Taken before the delay starts, so the measured time cannot come out shorter than the 50 ms
    // wait.
    auto start = std::chrono::steady_clock::now();
    auto t = Delay(0.05);
    EXPECT_FALSE(t.IsDone());
    ASSERT_TRUE(game.RunUntil([&] { return t.IsDone(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace Tarvo
