#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/system/DateTime.h"
#include "timers/TimerSpan.h"

namespace Tarvo {

// A span that designers edit as days, hours, minutes and seconds.
class TimeSpanHolder {
public:
    int days = 0;
    int hours = 3;
    int minutes = 0;
    int seconds = 0;

    static void Fields(FieldList<TimeSpanHolder>& f) {
        f("days", &TimeSpanHolder::days)("hours", &TimeSpanHolder::hours)(
            "minutes", &TimeSpanHolder::minutes)("seconds", &TimeSpanHolder::seconds);
    }

    // At most a hundred years either way (logged when cut); the int64 sum of the parts cannot overflow.
    TimeSpan GetTimeSpan() const {
        std::int64_t total = ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds;
        constexpr auto max = static_cast<std::int64_t>(TimerSpan::MaxSeconds);
        if (total > max || total < -max) {
            total = total > 0 ? max : -max;
            TimerSpan::Report("time span",
                              std::to_string(days) + " d " + std::to_string(hours) + " h " +
                                  std::to_string(minutes) + " min " + std::to_string(seconds) + " s",
                              static_cast<double>(total));
        }
        return TimeSpan(total * TimeSpan::TicksPerSecond);
    }
};

}  // namespace Tarvo
