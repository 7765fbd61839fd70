#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "platform/system/WallClock.h"
#include "timers/GlobalTimer.h"

namespace Tarvo {

// What the daily controllers share about their period: hours and minutes of a designer, as a timer.
class PeriodTimer {
public:
    // A new period of `hours` h `minutes` min, split into days, hours and minutes (24 h becomes 1 day 0 h,
    // so the timer's own clamps never cut it).
    static std::unique_ptr<GlobalTimer> Start(const std::string& name, int hours, int minutes) {
        const int total = std::max(0, hours) * 60 + std::max(0, minutes);
        return std::make_unique<GlobalTimer>(name, static_cast<float>(total / 1440),
                                             static_cast<float>(total % 1440 / 60),
                                             static_cast<float>(total % 60), 0.0f);
    }
    // The time left until the timer's first tick reports it, rounded as the ticks round it: a period just
    // begun shows all of itself.
    struct Rest {
        float days, hours, minutes, seconds;
    };
    static Rest Left(const GlobalTimer& timer) {
        const TimeSpan left = GlobalTimer::RoundedToSecond(
            TimeSpan::FromSeconds(std::max(0.0, (timer.endDT - WallClock().Now()).TotalSeconds())));
        return {static_cast<float>(left.Days()), static_cast<float>(left.Hours()),
                static_cast<float>(left.Minutes()), static_cast<float>(left.Seconds())};
    }
};

}  // namespace Tarvo
