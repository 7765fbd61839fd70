// The lobby's countdowns on a wall clock that moves with the frames: each shows its whole period at the
// start and counts a second down only when a second has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/DealSaleController.h"
#include "store/DealSaleGUIController.h"
#include "timers/DailyRewardController.h"
#include "timers/DailyRewardCountdown.h"
#include "timers/DailySpinController.h"
#include "timers/DailySpinCountdown.h"

namespace Tarvo {
namespace {

// A scripted clock that, like a real one, has moved on a little each time it is read: a timer begun at one
// reading shows what is left at a later one.
class RunningClock final : public IWallClock {
public:
    explicit RunningClock(DateTime start) : scripted_(start) {}
    DateTime Now() const override {
        scripted_.Advance(TimeSpan::FromSeconds(0.0002));
        return scripted_.Now();
    }
    std::int64_t UnixSeconds() const override { return scripted_.UnixSeconds(); }
    void Set(DateTime t) { scripted_.Set(t); }

private:
    mutable ScriptedWallClock scripted_;
};

TEST(Countdown, EachShowsItsWholePeriodAtTheStartAndASecondLessOneSecondLater) {
    struct Row {
        const char* name;
        std::function<Text&(HeadlessGame&)> make;
        const char* whole;
        const char* secondLess;
    };
    const Row rows[] = {
        {"deal",
         [](HeadlessGame& g) -> Text& {
             g.Spawn<DealSaleController>("Deal");
             Text& label = g.Spawn<Text>("Deal countdown");
             g.Spawn<DealSaleGUIController>("Deal button",
                                            [&](DealSaleGUIController& c) { c.dealTimeText = &label; });
             return label;
         },
         "03:00:00", "02:59:59"},
        {"daily bonus",
         [](HeadlessGame& g) -> Text& {
             g.Spawn<DailyRewardController>("Daily", [](DailyRewardController& d) {
                 d.rewards.push_back({100, nullptr, nullptr});
             });
             Text& label = g.Spawn<Text>("Daily countdown");
             g.Spawn<DailyRewardCountdown>("Countdown", [&](DailyRewardCountdown& c) { c.label = &label; });
             return label;
         },
         "24:00:00", "23:59:59"},
        {"free spin",
         [](HeadlessGame& g) -> Text& {
             g.Spawn<DailySpinController>("Spin", [](DailySpinController& s) { s.hours = 3; });
             Text& label = g.Spawn<Text>("Spin countdown");
             g.Spawn<DailySpinCountdown>("Countdown", [&](DailySpinCountdown& c) { c.label = &label; });
             return label;
         },
         "03:00:00", "02:59:59"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RunningClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
        MemoryPrefs prefs;
        ScriptedNotifications reminders;
        SetWallClock(&clock);
        SetPrefs(&prefs);
        SetNotifications(&reminders);
        DailySpinController::StartOfRun();
        {
            HeadlessGame game(1.0f / 35.0f);
            Text& label = r.make(game);
            // The wall clock moves with the frames, as a player's does: the first frames come a little
            // after the period began.
            const DateTime begun = DateTime::From(2026, 12, 18, 18, 0, 0);
            int frames = 0;
            auto play = [&](float seconds) {
                for (int f = 0; f < static_cast<int>(seconds * 35 + 0.5f); ++f) {
                    clock.Set(begun + TimeSpan::FromSeconds(++frames / 35.0));
                    game.RunFrames(1);
                }
            };
            game.RunFrames(1);
            play(3.0f / 35);
            EXPECT_EQ(label.text, r.whole) << "at the start";
            play(0.4f);
            EXPECT_EQ(label.text, r.whole) << "half a second in";
            play(0.5f);
            EXPECT_EQ(label.text, r.secondLess) << "a second in";
            play(0.7f);
            EXPECT_EQ(label.text, r.secondLess) << "1.7 s in";
        }
        SetNotifications(nullptr);
        SetPrefs(nullptr);
        SetWallClock(nullptr);
    }
}

}  // namespace
}  // namespace Tarvo
