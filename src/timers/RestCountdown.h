#pragma once
#include <string>

#include "platform/system/Format.h"

namespace Tarvo {

// A controller's remaining time as a lobby shows it: "{0:00}:{1:00}:{2:00}", the days counted in the hours.
inline std::string RestCountdown(float days, float hours, float minutes, float seconds) {
    return Format::Countdown(static_cast<int>(days * 24 + hours), static_cast<int>(minutes),
                             static_cast<int>(seconds));
}

}  // namespace Tarvo
