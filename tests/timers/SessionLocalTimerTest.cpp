/*
 * Runs the component in a headless game, where time moves only through RunFrames at a fixed step,
 * so each expected count follows from frames times step. The periods are set between BeginBatch
 * and EndBatch, before the timer wakes, and the inner timer sT is read only after a frame has run.
 * The cases cover the repeating period, the single shared instance and a timer that does not start
 * by itself.
 */
#include "timers/SessionLocalTimer.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/World.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

TEST(SessionLocalTimer, CountsGameTimeLogsAndRestartsWhenItPasses) {
    HeadlessGame game(0.25f);
    LogCapture log;
    game.world().BeginBatch();  // designer values arrive before the timer wakes, as from scene data
    auto& t = game.Spawn<SessionLocalTimer>("Timer");
    t.seconds = 1;
    game.world().EndBatch();
    int passed = 0;
    std::vector<float> ticks;
    auto a = t.TimePassedEvent.Subscribe([&] { ++passed; });
    auto b = t.TickPassedFullSecondsEvent.Subscribe([&](float s) { ticks.push_back(s); });
    game.RunFrames(1);
    ASSERT_TRUE(t.sT);
    game.RunFrames(5);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(log.Contains("Time full passed"));
    EXPECT_TRUE(log.Contains("Passed full seconds: 1"));
    EXPECT_TRUE(log.Contains("Rest days: 0 ;hours: 0 ;minutes: 0 ;seconds: 0"));
    EXPECT_FALSE(t.sT->pause);  // restarted
    game.RunFrames(4);
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(ticks.front(), 0);

    // Eight frames of 0.25 s would hold two more full periods, so a timer still running would have
    // raised passed above 2.
    t.PauseTimer();
    game.RunFrames(8);
    EXPECT_EQ(passed, 2);
}

TEST(SessionLocalTimer, FirstOneWinsAndSurvivesSceneLoads) {
    HeadlessGame game;
    auto& first = game.Spawn<SessionLocalTimer>("First");
    first.debugTime = false;
    game.RunFrames(1);
    // The duplicate's object is gone after its first frame, so the reference must not be read from
    // then on.
    auto& second = game.Spawn<SessionLocalTimer>("Second");
    game.RunFrames(1);
    EXPECT_EQ(SessionLocalTimer::Instance(), &first);
    EXPECT_EQ(game.world().Find("Second"), nullptr);
    (void)second;

    game.world().ReplaceActiveScene("next", 1);
    game.RunFrames(1);
    EXPECT_EQ(SessionLocalTimer::Instance(), &first);
}

TEST(SessionLocalTimer, WithoutAutoStartItWaitsAndNegativeSecondsBecomeZero) {
    HeadlessGame game(0.5f);
    game.world().BeginBatch();
    auto& t = game.Spawn<SessionLocalTimer>();
    t.autoStart = false;
    t.debugTime = false;
    t.seconds = -3;
    t.OnValidate();
    game.world().EndBatch();
    EXPECT_EQ(t.seconds, 0);
    game.RunFrames(3);
    EXPECT_TRUE(t.sT->pause);
    t.StartTimer();  // a zero period has nothing to run
    EXPECT_TRUE(t.sT->pause);
}

}  // namespace
}  // namespace Tarvo
