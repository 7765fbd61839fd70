#include "timers/GlobalTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"

namespace Tarvo {
namespace {

// A fresh store and a wall clock the test moves by hand.
class Timers : public ::testing::Test {
protected:
    MemoryPrefs prefs;
    ScriptedWallClock clock{DateTime::From(2026, 12, 18, 3, 5, 3)};
    void SetUp() override {
        SetPrefs(&prefs);
        SetWallClock(&clock);
    }
    void TearDown() override {
        SetPrefs(nullptr);
        SetWallClock(nullptr);
    }
};

// Records what a timer reports.
struct TimerRecorder {
    std::vector<double> passed, rest;
    std::optional<std::pair<double, double>> end;
    int ends = 0;
    Subscription a, b, c;
    explicit TimerRecorder(GlobalTimer& t) {
        a = t.TickPassedSecondsEvent.Subscribe([this](double s) { passed.push_back(s); });
        b = t.TickRestSecondsEvent.Subscribe([this](double s) { rest.push_back(s); });
        c = t.TimePassedEvent.Subscribe([this](double length, double gone) {
            end = {length, gone};
            ++ends;
        });
    }
};

TEST_F(Timers, NewPeriodStoresItsThreeMomentsAndLogsThem) {
    LogCapture log;
    GlobalTimer t("dailySpinTimer", 1, 2, 3, 4);
    EXPECT_EQ(prefs.GetString("dailySpinTimer_startTick"), "12/18/2026 03:05:03");
    EXPECT_EQ(prefs.GetString("dailySpinTimer_lastTick"), "12/18/2026 03:05:03");
    EXPECT_EQ(prefs.GetString("dailySpinTimer_endTick"), "12/19/2026 05:08:07");
    EXPECT_TRUE(GlobalTimer::Exist("dailySpinTimer"));
    EXPECT_TRUE(
        log.Contains("-------------------- new timer: dailySpinTimer ; initTime: 93784 ;startTD: "
                     "12/18/2026 03:05:03 ;endTD: 12/19/2026 05:08:07 -----------------------"));
    EXPECT_EQ(GlobalTimer::GetEndTick("dailySpinTimer"), DateTime::From(2026, 12, 19, 5, 8, 7));
}

TEST_F(Timers, SpansAreClampedSilently) {
    struct Case {
        float d, h, m, s;
        double seconds;
    } cases[] = {
        {0, 30, 0, 0, 24 * 3600.0}, {0, 0, 90, 0, 3600},       {0, 0, 0, 75, 60},
        {-2, -1, -1, -1, 0},        {3, 0, 0, 0, 3 * 86400.0},
    };
    for (const auto& k : cases) {
        GlobalTimer t("t", k.d, k.h, k.m, k.s);
        EXPECT_EQ((t.endDT - t.startDT).TotalSeconds(), k.seconds)
            << k.d << " " << k.h << " " << k.m << " " << k.s;
    }
}

TEST_F(Timers, ADayTimerReopenedAfter25HoursEndsOnTheFirstUpdate) {
    {
        GlobalTimer t("dailyrewardmodern", 1, 0, 0, 0);
        t.Update();
    }  // the game closes
    clock.Advance(TimeSpan::FromHours(25));
    ASSERT_TRUE(GlobalTimer::Exist("dailyrewardmodern"));
    LogCapture log;
    GlobalTimer t("dailyrewardmodern");
    EXPECT_TRUE(log.Contains(
        "-------------------- continue timer: dailyrewardmodern ; end time: 12/19/2026 03:05:03"));
    TimerRecorder r(t);
    t.Update();
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->first, 86400);
    EXPECT_EQ(r.end->second, 90000);
    EXPECT_TRUE(r.passed.empty());  // loading counts as the last tick
    EXPECT_TRUE(t.IsTimePassed());
    EXPECT_FALSE(GlobalTimer::Exist("dailyrewardmodern"));
    clock.Advance(TimeSpan::FromSeconds(5));
    t.Update();
    EXPECT_EQ(r.ends, 1);
    EXPECT_TRUE(r.passed.empty());
}

// The tick that finds the end comes before the end is marked, so its breakdown shows all the time gone
// (a day's timer left for 25 hours shows 1 d 1 h) and nothing left.
TEST_F(Timers, TheFinalTickShowsAllTheTimeGone) {
    struct Case {
        float days, seconds;
        TimeSpan away;
        std::vector<float> passed;
    } cases[] = {
        {0, 30, TimeSpan::FromSeconds(45), {0, 0, 0, 45}},
        {1, 0, TimeSpan::FromHours(25), {1, 1, 0, 0}},
    };
    for (const auto& k : cases) {
        GlobalTimer t("short", k.days, 0, 0, k.seconds);
        TimerRecorder r(t);
        clock.Advance(k.away);
        t.Update();
        ASSERT_TRUE(r.end);
        int d, h, m;
        float s;
        t.PassedTime(d, h, m, s);
        EXPECT_EQ(std::vector<float>({float(d), float(h), float(m), s}), k.passed);
        t.RestTime(d, h, m, s);
        EXPECT_EQ(std::vector<float>({float(d), float(h), float(m), s}), (std::vector<float>{0, 0, 0, 0}));
        clock.Advance(TimeSpan::FromHours(1));  // a passed timer changes nothing more
        t.Update();
        t.PassedTime(d, h, m, s);
        EXPECT_EQ(std::vector<float>({float(d), float(h), float(m), s}), k.passed);
    }
}

TEST_F(Timers, TicksOncePerWallClockSecondWithRoundedBreakdowns) {
    GlobalTimer t("deal", 0, 1, 0, 0);
    TimerRecorder r(t);
    t.Update();
    EXPECT_TRUE(r.passed.empty());         // less than a second since the start
    clock.Advance(TimeSpan(906'000'000));  // 90.6 s
    t.Update();
    clock.Advance(TimeSpan(5'000'000));
    t.Update();
    ASSERT_EQ(r.passed.size(), 1u);
    EXPECT_NEAR(r.passed[0], 90.6, 1e-9);
    EXPECT_NEAR(r.rest[0], 3509.4, 1e-9);
    EXPECT_EQ(prefs.GetString("deal_lastTick"), "12/18/2026 03:06:33");

    int d, h, m;
    float s;
    t.PassedTime(d, h, m, s);
    EXPECT_EQ(std::vector<float>({float(d), float(h), float(m), s}),
              (std::vector<float>{0, 0, 1, 31}));  // 30.6 s
    t.RestTime(d, h, m, s);
    EXPECT_EQ(std::vector<float>({float(d), float(h), float(m), s}),
              (std::vector<float>{0, 0, 58, 29}));  // 29.4 s

    // Half a second rounds to even: 32.5 s shows 32 (33 when halves round up), 33.501 s shows 34.
    clock.Advance(TimeSpan(14'000'000));  // elapsed 92.5 s, 1.9 s after the last tick
    t.Update();
    ASSERT_EQ(r.passed.size(), 2u);
    t.PassedTime(d, h, m, s);
    EXPECT_EQ(s, 32);
    clock.Advance(TimeSpan(10'010'000));  // elapsed 93.501 s
    t.Update();
    t.PassedTime(d, h, m, s);
    EXPECT_EQ(s, 34);
}

TEST_F(Timers, ClockChangesMoveTicksButNotTheEnd) {
    GlobalTimer t("spin", 0, 0, 10, 0);
    TimerRecorder r(t);
    clock.Advance(TimeSpan::FromSeconds(120));
    t.Update();
    ASSERT_EQ(r.passed.size(), 1u);

    clock.Advance(TimeSpan::FromSeconds(-3600));  // set back an hour: no ticks
    for (int i = 0; i < 5; ++i) {
        clock.Advance(TimeSpan::FromSeconds(60));
        t.Update();
    }
    EXPECT_EQ(r.passed.size(), 1u);
    clock.Advance(TimeSpan::FromSeconds(3400));  // past the last tick again
    t.Update();
    EXPECT_EQ(r.passed.size(), 2u);
    EXPECT_FALSE(r.end);

    clock.Set(t.endDT + TimeSpan::FromSeconds(-1));
    t.Update();
    EXPECT_FALSE(r.end);
    clock.Advance(TimeSpan::FromDays(2));  // forward past the end
    t.Update();
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->first, 600);
}

TEST_F(Timers, ExistNeedsAllThreeKeys) {
    for (const char* suffix : {"_startTick", "_endTick", "_lastTick"}) {
        GlobalTimer t("x", 0, 1, 0, 0);
        ASSERT_TRUE(GlobalTimer::Exist("x"));
        prefs.DeleteKey(std::string("x") + suffix);
        EXPECT_FALSE(GlobalTimer::Exist("x")) << suffix;
        EXPECT_EQ(GlobalTimer::GetStartTick("x"), DateTime());
    }
    EXPECT_EQ(GlobalTimer::GetLastTick("never"), DateTime());
    GlobalTimer none("never");  // nothing stored: no keys, no period
    EXPECT_TRUE(none.startTickSaveKey.empty());
    EXPECT_EQ(none.endDT, DateTime());

    GlobalTimer t("y", 0, 1, 0, 0);
    t.RemoveTimerPrefs();
    EXPECT_FALSE(prefs.HasKey("y_startTick") || prefs.HasKey("y_endTick") || prefs.HasKey("y_lastTick"));
}

// Asking about a timer changes nothing; only continuing it drops a period whose moments no longer read.
TEST_F(Timers, UnreadableStoredMomentStartsANewPeriod) {
    { GlobalTimer t("deal", 0, 5, 0, 0); }
    prefs.SetString("deal_endTick", "18.12.2026 03:05:03");
    const auto stored = [&] {
        return std::vector<std::string>{prefs.GetString("deal_startTick"), prefs.GetString("deal_endTick"),
                                        prefs.GetString("deal_lastTick")};
    };
    const auto before = stored();
    LogCapture log;
    EXPECT_FALSE(GlobalTimer::Exist("deal"));
    EXPECT_EQ(GlobalTimer::GetStartTick("deal"), DateTime());
    EXPECT_EQ(GlobalTimer::GetEndTick("deal"), DateTime());
    EXPECT_EQ(GlobalTimer::GetLastTick("deal"), DateTime());
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(log.Contains("deal_endTick"));

    GlobalTimer dropped("deal");  // what an owner that continues without asking gets: no period
    EXPECT_EQ(dropped.endDT, DateTime());
    EXPECT_FALSE(prefs.HasKey("deal_startTick") || prefs.HasKey("deal_endTick") ||
                 prefs.HasKey("deal_lastTick"));
    GlobalTimer fresh("deal", 0, 5, 0, 0);
    EXPECT_TRUE(GlobalTimer::Exist("deal"));

    EXPECT_EQ(GlobalTimer::DTFromSring(""), clock.Now());
    EXPECT_EQ(GlobalTimer::DTFromSring("not a moment"), clock.Now());
    EXPECT_TRUE(log.Contains("not a moment"));
}

// Spans from broken data: NaN counts as nothing, and a length beyond a hundred years is cut to a hundred
// years, with one log line; the end stays a moment the store writes and reads back.
TEST_F(Timers, AbsurdSpansAreClampedWithOneLogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    constexpr double Century = 36525.0 * 86400;
    struct Case {
        float d, h, m, s;
        double seconds;
        bool logged;
    } cases[] = {
        {nan, 0, 0, 0, 0, true},         {1, nan, nan, nan, 86400, true},  {inf, 0, 0, 0, Century, true},
        {1e13f, 0, 0, 0, Century, true}, {36525, 0, 0, 0, Century, false}, {36525, 1, 0, 0, Century, true},
        {-inf, 0, 0, 0, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.d) + " " + std::to_string(k.h));
        LogCapture log;
        GlobalTimer t("huge", k.d, k.h, k.m, k.s);
        EXPECT_EQ((t.endDT - t.startDT).TotalSeconds(), k.seconds);
        const auto lines = log.Lines();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("out of range") != std::string::npos; }),
            k.logged ? 1 : 0);
        EXPECT_EQ(GlobalTimer::GetEndTick("huge"), t.endDT);
    }
    clock.Set(
        DateTime::From(9990, 1, 1));  // a century from a clock this late ends on the calendar's last day
    GlobalTimer late("late", 36525, 0, 0, 0);
    EXPECT_EQ(late.endDT.ToInvariantString(), "12/31/9999 23:59:59");
    EXPECT_TRUE(GlobalTimer::Exist("late"));
}

// Owners start the next period from inside the end event, or drop the timer from a tick: listeners still
// waiting are served, and the old timer touches nothing of itself afterwards.
TEST_F(Timers, AnOwnerMayReplaceItsTimerFromItsOwnEvents) {
    auto timer = std::make_unique<GlobalTimer>("dailySpinTimer", 0, 0, 0, 5);
    int laterListener = 0;
    Subscription replace = timer->TimePassedEvent.Subscribe(
        [&](double, double) { timer = std::make_unique<GlobalTimer>("dailySpinTimer", 0, 0, 0, 5); });
    Subscription other = timer->TimePassedEvent.Subscribe([&](double, double) { ++laterListener; });
    clock.Advance(TimeSpan::FromSeconds(6));
    timer->Update();
    EXPECT_EQ(laterListener, 1);
    EXPECT_FALSE(timer->IsTimePassed());
    EXPECT_TRUE(GlobalTimer::Exist("dailySpinTimer"));

    int ticks = 0;
    Subscription drop = timer->TickPassedSecondsEvent.Subscribe([&](double) { timer.reset(); });
    Subscription count = timer->TickRestSecondsEvent.Subscribe([&](double) { ++ticks; });
    clock.Advance(TimeSpan::FromSeconds(2));
    timer->Update();
    EXPECT_FALSE(timer);
    EXPECT_EQ(ticks, 0);  // the rest of that tick belonged to the timer that is gone
}

TEST_F(Timers, EmptyStoredMomentReadsAsNow) {
    { GlobalTimer t("e", 0, 1, 0, 0); }
    prefs.SetString("e_startTick", "");
    clock.Advance(TimeSpan::FromSeconds(30));
    ASSERT_TRUE(GlobalTimer::Exist("e"));
    GlobalTimer t("e");
    EXPECT_EQ(t.startDT, clock.Now());
}

}  // namespace
}  // namespace Tarvo
