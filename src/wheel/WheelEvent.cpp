/*
 * Holds the logging handlers, which take no arguments and touch no game state, so binding them
 * changes nothing in play.
 */
#include "wheel/WheelEvent.h"

#include "platform/system/Log.h"

namespace TarvoFW {

TARVO_COMPONENT(WheelEvent);

void WheelEvent::TestEvent_1() { Log::Write("Test Event _1"); }
void WheelEvent::HitEvent_2500000() { Log::Write("Hit Event 2 500 000"); }
void WheelEvent::HitEvent_10000000() { Log::Write("Hit Event 10 000 000"); }
void WheelEvent::ResultEvent() { Log::Write("Result event"); }

}  // namespace TarvoFW
