/*
 * Drives the timer by hand with absolute game times: the first Update after Start only sets the
 * zero point, and the differences from there are what count. SessionRecorder gathers what the
 * three events report, and whole lists are compared, which also catches missing or doubled ticks.
 * The later cases read the breakdowns into days, hours, minutes and seconds and feed in spans at
 * and beyond the limits.
 */
#include "timers/SessionTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// The callbacks capture this, so a recorder must stay at its address while the timer runs. It has
// to exist before the first Update, which already reports second 0.
struct SessionRecorder {
    std::vector<float> passed, rest;
    int ends = 0;
    Subscription a, b, c;
    explicit SessionRecorder(SessionTimer& t) {
        a = t.TickPassedFullSecondsEvent.Subscribe([this](float s) { passed.push_back(s); });
        b = t.TickRestFullSecondsEvent.Subscribe([this](float s) { rest.push_back(s); });
        c = t.TimePassedEvent.Subscribe([this] { ++ends; });
    }
};

TEST(SessionTimer, CountsGameTimeInWholeSecondsAndEndsOnce) {
    SessionTimer t(2.5f);
    SessionRecorder r(t);
    t.Start();
    // Less the first time these are 0, 0.5, 1.2, 2, 2.6 and so on. The rest tick is the span less
    // the whole second, not the exact remainder: at 11.2 it gives 2.5 - 1 = 1.5, though 1.3 s are
    // left.
    for (float time : {10.0f, 10.5f, 11.2f, 12.0f, 12.6f, 13.0f, 14.0f}) t.Update(time);
    EXPECT_EQ(r.passed, (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(r.rest, (std::vector<float>{2.5f, 1.5f, 0.5f}));
    EXPECT_EQ(r.ends, 1);
    EXPECT_TRUE(t.IsTimePassed());
    EXPECT_TRUE(t.pause);
    t.Start();  // nothing left to run
    EXPECT_TRUE(t.pause);
}

TEST(SessionTimer, PauseStopsTheCountAndAddTimeSpanOnlyLengthens) {
    SessionTimer t(2);
    SessionRecorder r(t);
    t.Start();
    t.Update(0);
    t.Update(1.5f);
    t.Pause();
    t.Update(100);
    EXPECT_EQ(t.passedTime, 1.5f);
    t.Start();
    t.AddTimeSpan(-5);
    t.AddTimeSpan(1);
    EXPECT_EQ(t.InitTime(), 3);
    // 1.5 s were counted before the pause, and 1.5 more from time 100 reach the new span of 3
    // exactly, which is enough to end it.
    t.Update(101.5f);
    EXPECT_EQ(r.ends, 1);
    t.AddTimeSpan(10);  // passed: nothing
    EXPECT_EQ(t.InitTime(), 3);
}

TEST(SessionTimer, ZeroSpanStaysPausedUntilRestarted) {
    SessionTimer t(0);
    SessionRecorder r(t);
    t.Start();
    t.Update(5);
    EXPECT_TRUE(t.pause);
    EXPECT_EQ(r.ends, 0);
    // Unlike Start, Restart runs even a zero span, which then ends at the next update.
    t.Restart();
    t.Update(6);
    EXPECT_EQ(r.ends, 1);
}

TEST(SessionTimer, BreakdownsOfPassedAndRest) {
    SessionTimer t(200000);
    t.Start();
    t.Update(0);
    t.Update(90061.5f);
    int d, h, m;
    float s;
    t.GetPassedTime(d, h, m, s);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 1);
    EXPECT_NEAR(s, 1.5f, 0.01f);
    t.GetRestTime(d, h, m, s);  // 109938.5 s
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(m, 32);
    EXPECT_NEAR(s, 18.5f, 0.01f);
    // The field holds only the seconds part of the breakdown, not the whole 109938.5 s.
    EXPECT_EQ(t.rest, s);
}

// Spans from broken data: NaN counts as nothing and more than a hundred years as a hundred years, with one
// log line; game times far past the end still break down without overflow.
TEST(SessionTimer, AbsurdSpansAreClampedWithOneLogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // 3155760000 has no exact float, so the limit is the rounded value; it is also too large for a
    // 32-bit int.
    const float century = static_cast<float>(36525.0 * 86400);
    const auto logged = [](const LogCapture& log) {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("out of range") != std::string::npos;
        });
    };
    struct Case {
        float span, init;
        int lines;
    } cases[] = {{nan, 0, 1}, {inf, century, 1}, {1e20f, century, 1}, {-inf, 0, 0}, {century, century, 0}};
    for (const auto& k : cases) {
        LogCapture log;
        SessionTimer t(k.span);
        EXPECT_EQ(t.InitTime(), k.init) << k.span;
        EXPECT_EQ(logged(log), k.lines) << k.span;
    }

    SessionTimer t(10);
    LogCapture log;
    t.AddTimeSpan(inf);
    EXPECT_EQ(t.InitTime(), century);
    EXPECT_EQ(logged(log), 1);
    t.Start();
    t.Update(0);
    t.Update(3e38f);
    EXPECT_TRUE(t.IsTimePassed());
    int d, h, m;
    float s;
    t.GetPassedTime(d, h, m, s);
    EXPECT_EQ(d, 36525);  // the breakdown stops at the longest span a timer counts
    t.GetRestTime(d, h, m, s);
    EXPECT_EQ(d + h + m + s, 0);
}

}  // namespace
}  // namespace Tarvo
