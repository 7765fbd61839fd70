#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Runner : public Component {
public:
    std::vector<std::pair<std::string, int>> marks;
    void Mark(const std::string& what) { marks.emplace_back(what, Time::frameCount()); }
    bool flag = false;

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
    game.RunFrames(3);
    EXPECT_EQ(r.marks.back().first, "seconds");
    r.flag = true;
    game.RunFrames(1);
    EXPECT_EQ(r.marks[r.marks.size() - 2], (std::pair<std::string, int>{"until", 9}));
    EXPECT_EQ(r.marks.back(), (std::pair<std::string, int>{"inner", 9}));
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
    EXPECT_EQ(a.ticks, 4);
    Destroy(a.gameObject());
    b.gameObject().SetActive(false);
    game.RunFrames(3);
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

}  // namespace
}  // namespace Tarvo
