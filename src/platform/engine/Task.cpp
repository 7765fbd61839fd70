/*
 * Carries work between threads. Blocking jobs go to a pool of at most four detached workers, and
 * their results return as functions queued for the main thread, which runs them in Drain. Timers
 * sit beside that queue under the same mutex and are looked at only when it is drained. Delay and
 * PumpUntilDone are built on these two parts.
 */
#include "platform/engine/Task.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Tarvo {
namespace {

struct MainQueue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> work;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> timers;
    // Starts as the first thread to touch the queue, until AdoptCurrentThread names another.
    std::thread::id mainId = std::this_thread::get_id();
};
MainQueue& Main() {
    static MainQueue* q = new MainQueue();  // outlives workers still posting at exit
    return *q;
}

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    int idle = 0;
    static constexpr int kMaxThreads = 4;

    void Submit(std::function<void()> job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        // A thread is started only when none is waiting and fewer than four exist. Threads are not
        // removed, so the vector's size is the number started.
        if (idle == 0 && static_cast<int>(threads.size()) < kMaxThreads) {
            threads.emplace_back([this] { Loop(); });
            threads.back().detach();  // blocked transfers must not hold up the game's exit
        }
        wake.notify_one();
    }
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                ++idle;
                // The predicate also covers a new thread that arrives after the notify for its job
                // has already been sent.
                wake.wait(lock, [this] { return !jobs.empty(); });
                --idle;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs unlocked, so a long job does not block Submit or the other workers. A job must
            // not let an exception escape, as that would end the process; RunOnWorker catches
            // those of its work.
            job();
        }
    }
};
Pool& Workers() {
    static Pool* p = new Pool();
    return *p;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& q = Main();
    {
        std::lock_guard lock(q.mutex);
        q.work.push_back(std::move(work));
    }
    q.posted.notify_all();
}

void MainThread::PostAfter(double realSeconds, std::function<void()> work) {
    auto at =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(realSeconds));
    auto& q = Main();
    std::lock_guard lock(q.mutex);
    q.timers.emplace_back(at, std::move(work));
}

std::size_t MainThread::Drain() {
    auto& q = Main();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // The batch is taken under the lock and run after it is released, so a callback may Post
        // without deadlock. What it posts waits for the next Drain.
        batch.swap(q.work);
        if (!q.timers.empty()) {
            auto now = std::chrono::steady_clock::now();
            for (auto it = q.timers.begin(); it != q.timers.end();) {
                if (it->first <= now) {
                    // Due timers run after the posted work, in the order they were added: if a 0.2
                    // s timer was added before a 0.1 s one and both are overdue, the 0.2 s one
                    // runs first.
                    batch.push_back(std::move(it->second));
                    it = q.timers.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    for (auto& w : batch) w();
    return batch.size();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Main().mainId; }

void MainThread::AdoptCurrentThread() {
    auto& q = Main();
    std::lock_guard lock(q.mutex);
    q.mainId = std::this_thread::get_id();
}

void WorkerPool::Submit(std::function<void()> job) { Workers().Submit(std::move(job)); }

int WorkerPool::ThreadCount() {
    auto& p = Workers();
    std::lock_guard lock(p.mutex);
    return static_cast<int>(p.threads.size());
}

Task<void> Delay(double realSeconds) {
    TaskSource<void> source;
    // The copy of source shares its state with the returned task, so the task completes even
    // though the local source is gone.
    MainThread::PostAfter(realSeconds, [source]() mutable { source.SetResult(); });
    return source.GetTask();
}

bool PumpUntilDone(const std::function<bool()>& done, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(timeoutSeconds));
    auto& q = Main();
    while (!done()) {
        // After work has run, done() is tested again at once; the deadline is checked only when a
        // drain found nothing.
        if (MainThread::Drain() > 0) continue;
        if (Clock::now() >= deadline) return done();
        std::unique_lock lock(q.mutex);
        // The wait is cut into slices of at most 20 ms because a timer coming due does not signal
        // posted.
        q.posted.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(20)),
                            [&] { return !q.work.empty(); });
    }
    return true;
}

}  // namespace Tarvo
