#pragma once
#include "notifications/Reminder.h"

namespace Tarvo {

// The game's three reminders and the one routine that schedules each of them.
//     Reminders::Schedule(Reminders::DailySpin());   // "Daily Spin !" a day from now
class Reminders {
public:
    static const Reminder& Comeback();
    static const Reminder& DailyReward();
    static const Reminder& DailySpin();

    // Registers the reminder's channel, sends it to fire its delay from now on the local clock, listens
    // for arrivals, and logs when the game was started from a reminder. The service's id, -1 if none.
    static int Schedule(const Reminder& reminder);
    // The log line of an arrival.
    static std::string ReceivedLine(const ReceivedNotification& n);
};

}  // namespace Tarvo
