#pragma once
#include <cstdint>

#include "platform/engine/Fields.h"
#include "platform/system/DateTime.h"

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

    TimeSpan GetTimeSpan() const {
        const std::int64_t total =
            ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds;
        return TimeSpan(total * TimeSpan::TicksPerSecond);
    }
};

}  // namespace Tarvo
