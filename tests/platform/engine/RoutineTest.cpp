/*
 * Checks on which frame a coroutine routine goes on after each kind of wait, and what ends it
 * early: its object's destruction or deactivation, its handle, or an exception. Runner records
 * marks with frame numbers and counts ticks, so a wait that ends a frame early or late shows up.
 * The second half awaits tasks that the test completes by hand through a TaskSource, and checks
 * that results arrive in a later frame and never reach a stopped routine. StartRoutine runs the
 * body at once up to its first wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Runner : public Component {
public:
    std::vector<std::pair<std::string, int>> marks;
    void Mark(const std::string& what) { marks.emplace_back(what, Time::frameCount()); }
    bool flag = false;

    // Goes through the waits one after another with a mark behind each. The awaited Inner runs in
    // place: it begins in the frame where the wait before it ends, and this routine goes on in the
    // frame where Inner finishes.
    Routine Waits() {
        Mark("begin");
        co_await WaitFrame();
        Mark("frame");
        co_await WaitSeconds(0.25f);
        Mark("seconds");
        co_await WaitUntil([this] { return flag; });
        Mark("until");
        co_await Inner();
        Mark("after inner");
        co_await WaitEndOfFrame();
        Mark("end of frame");
    }
    Routine Inner() {
        Mark("inner");
        co_await WaitFrame();
        Mark("inner done");
    }
    Routine Forever() {
        for (;;) {
            // Counted before the wait, so starting the routine gives one tick without any frame.
            ++ticks;
            co_await WaitFrame();
        }
    }
    int ticks = 0;
};

TEST(Routines, WaitsResumeOnTheRightFramesUnderAFixedDelta) {
    HeadlessGame game(0.1f);
    auto& r = game.Spawn<Runner>();
    game.RunFrames(1);  // frame 1
    r.StartRoutine(r.Waits());
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"begin", 1}));
    game.RunFrames(1);  // frame 2: WaitFrame done
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"frame", 2}));
    // 0.25 s from t = 0.2 -> due at t >= 0.45, which is frame 5 (t = 0.5)
    game.RunFrames(2);
    EXPECT_EQ(r.marks.back().first, "frame");
    game.RunFrames(1);
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"seconds", 5}));
    // Frames 6 to 8 pass with the flag still down, so the condition holds the routine back until
    // frame 9.
    game.RunFrames(3);
    EXPECT_EQ(r.marks.back().first, "seconds");
    r.flag = true;
    game.RunFrames(1);
    EXPECT_EQ(r.marks[r.marks.size() - 2], (std::pair<std::string, int>{"until", 9}));
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"inner", 9}));
    // Frame 10 ends Inner's wait, lets the outer routine go on and also reaches the end-of-frame
    // wait, so three marks fall in it and the routine is finished.
    game.RunFrames(1);
    ASSERT_GE(r.marks.size(), 3u);
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"end of frame", 10}));
    EXPECT_EQ(r.marks[r.marks.size() - 2], (std::pair<std::string, int>{"after inner", 10}));
    EXPECT_EQ(game.world().RunningRoutines(), 0u);
}

TEST(Routines, StopWithTheirComponentAndWithDeactivation) {
    HeadlessGame game;
    auto& a = game.Spawn<Runner>("a");
    auto& b = game.Spawn<Runner>("b");
    a.StartRoutine(a.Forever());
    b.StartRoutine(b.Forever());
    game.RunFrames(3);
    // One tick at the start and one in each of three frames.
    EXPECT_EQ(a.ticks, 4);
    Destroy(a.gameObject());
    b.gameObject().SetActive(false);
    game.RunFrames(3);
    // Still 4: deactivating the object ended the routine before the next frame. The other runner
    // is destroyed by now and can no longer be read.
    EXPECT_EQ(b.ticks, 4);
    EXPECT_EQ(game.world().RunningRoutines(), 0u);
}

TEST(Routines, StopRoutineByHandleLeavesOthersRunning) {
    HeadlessGame game;
    auto& r = game.Spawn<Runner>();
    auto h = r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
    game.RunFrames(1);
    r.StopRoutine(h);
    game.RunFrames(2);
    EXPECT_EQ(r.ticks, 2 + 2 + 2);  // both at start, both in frame 1, then one for two frames
}

class Thrower : public Component {
public:
    Routine Fails() {
        // The wait makes the throw happen while the game runs a frame, not inside the StartRoutine
        // call.
        co_await WaitFrame();
        throw std::runtime_error("boom");
    }
};

TEST(Routines, AnErrorInARoutineEndsItAndIsLogged) {
    LogCapture log;
    HeadlessGame game;
    auto& t = game.Spawn<Thrower>();
    t.StartRoutine(t.Fails());
    game.RunFrames(3);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(game.world().RunningRoutines(), 0u);
}

// Awaits tasks the way a wallet or shop screen would, writing what it sees to a log the test keeps.
class Awaiter : public Component {
public:
    // Points to a list outside the component, so the test can still read it after the awaiter is
    // destroyed.
    std::vector<std::string>* seen = nullptr;
    void Note(const std::string& what) { seen->push_back(std::to_string(Time::frameCount()) + " " + what); }

    Routine AwaitsValue(Task<int> task) {
        Note("asks");
        int v = co_await task;
        Note("got " + std::to_string(v));
    }
    Routine AwaitsFailure(Task<void> task) {
        try {
            co_await task;
            Note("no failure");
        } catch (const TaskFailure& e) {
            Note(std::string("failed: ") + e.what());
        }
    }
    // Awaits a routine that awaits a task, so a result has to pass through two routine levels.
    Routine Outer(Task<int> task) {
        co_await AwaitsValue(task);
        Note("outer done");
    }
};

// A task coroutine between the routine and the source, as an HTTP call is.
Task<int> PlusOne(Task<int> source) { co_return co_await source + 1; }

class RoutineTasks : public ::testing::Test {
protected:
    HeadlessGame game;
    std::vector<std::string> seen;
    // Members are initialised in the order they are declared, so the game and the list must stand
    // above this line, which uses both.
    Awaiter& awaiter = game.Spawn<Awaiter>("awaiter", [this](Awaiter& a) { a.seen = &seen; });
};

using Seen = std::vector<std::string>;

TEST_F(RoutineTasks, TheValueOrFailureArrivesInTheFrameAfterTheTaskEnds) {
    TaskSource<int> value;
    TaskSource<void> failing;
    game.RunFrames(1);
    awaiter.StartRoutine(awaiter.Outer(PlusOne(value.GetTask())));
    awaiter.StartRoutine(awaiter.AwaitsFailure(failing.GetTask()));
    game.RunFrames(3);
    EXPECT_EQ(seen, (Seen{"1 asks"}));
    // Both tasks end between frames 4 and 5, and nothing is noted until frame 5 runs. The 41
    // passes through PlusOne and arrives as 42.
    value.SetResult(41);
    failing.SetError("transaction error");
    game.RunFrames(1);
    EXPECT_EQ(seen, (Seen{"1 asks", "5 got 42", "5 outer done", "5 failed: transaction error"}));
    EXPECT_EQ(game.world().RunningRoutines(), 0u);

    // an ended task goes on at once
    seen.clear();
    // This task has ended before it is awaited, so both notes are written inside StartRoutine,
    // with the frame number still 5.
    awaiter.StartRoutine(awaiter.AwaitsValue(Task<int>::FromResult(7)));
    EXPECT_EQ(seen, (Seen{"5 asks", "5 got 7"}));
}

// Run under the sanitizers: resuming a destroyed routine would read freed memory.
TEST_F(RoutineTasks, ARoutineStoppedWhileWaitingIsNeverResumed) {
    TaskSource<int> forDestroyed, forStopped;
    auto& other = game.Spawn<Awaiter>("other", [this](Awaiter& a) { a.seen = &seen; });
    awaiter.StartRoutine(awaiter.Outer(PlusOne(forDestroyed.GetTask())));
    RoutineHandle h = other.StartRoutine(other.AwaitsValue(forStopped.GetTask()));
    game.RunFrames(1);
    // The two ways to stop a waiting routine: destroying its object and stopping it by handle. The
    // frames after this complete the destruction before the results arrive, and the list must keep
    // only the two notes from frame 0.
    Destroy(awaiter.gameObject());
    other.StopRoutine(h);
    game.RunFrames(2);
    forDestroyed.SetResult(1);
    forStopped.SetResult(2);
    game.RunFrames(2);
    EXPECT_EQ(seen, (Seen{"0 asks", "0 asks"}));
    EXPECT_EQ(game.world().RunningRoutines(), 0u);
}

}  // namespace
}  // namespace Tarvo
