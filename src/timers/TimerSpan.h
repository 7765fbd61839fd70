#pragma once
#include <string_view>

namespace Tarvo {

// The longest span a timer counts. Longer spans (or NaN) come only from broken data or arithmetic; timers
// cut them to this, so every moment they compute stays a date the store writes and reads back.
class TimerSpan {
public:
    static constexpr double MaxSeconds = 36525.0 * 86400;  // a hundred years

    // The one log line of a span that had to be cut: who asked for what (in the owner's own terms), and
    // the seconds counted instead.
    static void Report(std::string_view who, std::string_view asked, double seconds);
};

}  // namespace Tarvo
