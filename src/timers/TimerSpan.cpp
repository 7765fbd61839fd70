/*
 * Writes one log line naming who asked for which span and the seconds counted instead; the caller
 * does the cutting.
 */
#include "timers/TimerSpan.h"

#include <string>

#include "platform/system/Log.h"
#include "timers/ShortNumber.h"

namespace Tarvo {

void TimerSpan::Report(std::string_view who, std::string_view asked, double seconds) {
    Log::Write(std::string(who) + ": span out of range (" + std::string(asked) + "); counting " +
               ShortNumber(seconds) + " s");
}

}  // namespace Tarvo
