/*
 * Runs routines as chains of coroutines, each chain described by one RoutineRun. Its current
 * handle is the innermost routine, the one to resume next: awaiting a child moves it down, and the
 * child's end moves it back up. A wait only records in the run what it waits for, then control
 * returns to World::Resume. ResumeRoutines and ResumeEndOfFrameRoutines later test those records
 * and continue the runs that are due. Stopping sets a flag, and SweepRoutines frees the frames
 * once no routine is executing.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/World.h"
#include "platform/system/Log.h"

namespace Tarvo {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // Checked before the parent, because after an error the parent must not continue as if the
    // child had ended normally.
    if (p.run && p.run->finished) return std::noop_coroutine();  // ended by an error: the whole run stops
    if (p.parent) {
        // back to the routine that awaited this one, in the same run
        auto parent = std::coroutine_handle<promise_type>::from_address(p.parent.address());
        // Set before the transfer, so the parent's next wait is resumed in the parent and not in
        // the child that has ended.
        if (p.run) p.run->current = parent;
        return parent;
    }
    // With no parent this was the outermost routine, so the run is over; the no-op handle gives
    // control back to Resume.
    if (p.run) p.run->finished = true;
    return std::noop_coroutine();
}

// Rethrows the current exception just to sort it by type for the log. The coroutine then goes on
// to its final suspend, where FinalAwaiter sees the finished flag set here.
void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Write("routine stopped by an unknown error");
    }
    if (run) run->finished = true;
}

// The child was created suspended; it takes over the caller's run, and returning its handle starts
// it at once without a trip through the scheduler.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    auto& child = h_.promise();
    child.parent = caller;
    child.run = caller.promise().run;
    if (child.run) child.run->current = h_;
    return h_;
}

namespace {
// Valid only for a routine that belongs to a run, which it gets from StartRoutine or from the
// routine awaiting it.
RoutineRun& RunOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().run; }
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& r = RunOf(h);
    r.kind = WaitKind::Seconds;
    // Holds the moment to resume, not a duration: at time 10 a wait of 1.5 stores 11.5. Zero or
    // less is already due at the scheduler's next check.
    r.until = static_cast<double>(World::Current().clock.time) + seconds;
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& r = RunOf(h);
    r.kind = WaitKind::RealSeconds;
    r.until = static_cast<double>(World::Current().clock.unscaledTime) + seconds;
}
void WaitFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& r = RunOf(h);
    r.kind = WaitKind::Frame;
    // ResumeRoutines needs a larger frame count than this: a wait begun in frame 7 is passed over
    // in frame 7 and resumes in frame 8.
    r.frame = World::Current().clock.frameCount;
}
void WaitEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RunOf(h).kind = WaitKind::EndOfFrame;
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& r = RunOf(h);
    r.kind = WaitKind::Until;
    r.predicate = predicate;
    r.whileMode = false;
}
// Lets the TaskWait template in the header set up a run, whose type is only declared there. An
// ended task reads as true, so it is handled like WaitUntil.
void WaitForTaskEnd(std::coroutine_handle<Routine::promise_type> h, std::function<bool()> ended) {
    auto& r = RunOf(h);
    r.kind = WaitKind::Until;
    r.predicate = std::move(ended);
    r.whileMode = false;
}
void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& r = RunOf(h);
    r.kind = WaitKind::Until;
    r.predicate = predicate;
    r.whileMode = true;
}

// ---- the world's scheduler ----

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // A handle of 0 means nothing was started; StopRoutine ignores it, so callers may keep and
    // stop it without a check.
    if (routine.Done() || owner.DestroyRequested() || !owner.gameObject().activeInHierarchy()) return 0;
    auto run = std::make_unique<RoutineRun>();
    run->id = nextRoutine_++;
    run->owner = &owner;
    run->ownerLife = owner.LifeToken();
    run->top = std::move(routine);
    run->current = run->top.handle();
    run->top.handle().promise().run = run.get();
    // The run lives on the heap, so this reference holds even if the routine starts others and the
    // vector grows during Resume.
    RoutineRun& r = *run;
    routines_.push_back(std::move(run));
    // Runs the routine up to its first wait before returning. It is already listed, so it can be
    // stopped from inside.
    Resume(r);
    return r.id;
}

void World::Resume(RoutineRun& run) {
    if (run.finished || run.stopped) return;
    // Cleared first, since the routine records its next wait while it runs.
    run.kind = WaitKind::None;
    run.predicate = nullptr;
    // A running routine may start another, so Resume can nest; the outer run is put back
    // afterwards.
    RoutineRun* outer = currentRun_;
    currentRun_ = &run;
    run.running = true;
    run.current.resume();
    run.running = false;
    currentRun_ = outer;
    // A routine that was stopped while executing still runs to its next suspension and is ended
    // here.
    if (run.stopped) run.finished = true;
}

void World::StopRoutine(RoutineHandle id) {
    if (id == 0) return;
    // Only marks the run; freeing the frame here would break a routine that stops itself.
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void World::StopRoutinesOf(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

std::size_t World::RunningRoutines() const {
    std::size_t n = 0;
    for (auto& r : routines_)
        if (!r->finished && !r->stopped) ++n;
    return n;
}

void World::ResumeRoutines() {
    const std::size_t n = routines_.size();  // started during this pass: already ran to their first wait
    const int frame = clock.frameCount;
    // Goes by index because a resumed routine may add to the vector, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRun& r = *routines_[i];
        if (r.finished || r.stopped) continue;
        // The owner is gone, so the routine is dropped without being resumed, as its body may
        // still use the component.
        if (r.ownerLife.expired()) {
            r.stopped = true;
            continue;
        }
        bool due = false;
        switch (r.kind) {
            case WaitKind::None:
                due = true;
                break;
            case WaitKind::Frame:
                due = frame > r.frame;
                break;
            case WaitKind::Seconds:
                due = clock.time >= r.until;
                break;
            case WaitKind::RealSeconds:
                due = clock.unscaledTime >= r.until;
                break;
            case WaitKind::Until:
                // WaitUntil is due when the predicate gives true (true != false), WaitWhile when
                // it gives false (false != true). An empty predicate is due at once.
                due = r.predicate ? (r.predicate() != r.whileMode) : true;
                break;
            // Left for ResumeEndOfFrameRoutines.
            case WaitKind::EndOfFrame:
                break;
        }
        if (due) Resume(*routines_[i]);
    }
    SweepRoutines();
}

void World::ResumeEndOfFrameRoutines() {
    // Each run is visited once, so a routine that waits for the end of the frame again inside this
    // pass stays suspended until the next one.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRun& r = *routines_[i];
        if (r.finished || r.stopped || r.kind != WaitKind::EndOfFrame) continue;
        if (r.ownerLife.expired()) {
            r.stopped = true;
            continue;
        }
        Resume(r);
    }
    SweepRoutines();
}

void World::SweepRoutines() {
    if (currentRun_) return;  // never free a frame that is running
    // Erasing a run destroys its outermost routine, and with that frame go the child routines it
    // holds.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineRun>& r) {
        return (r->finished || r->stopped) && !r->running;
    });
}

}  // namespace Tarvo
