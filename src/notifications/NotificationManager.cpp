/*
 * Passes the come-back reminder to the shared scheduling routine on start.
 */
#include "notifications/NotificationManager.h"

#include "notifications/Reminders.h"

namespace Tarvo {

TARVO_COMPONENT(NotificationManager);

void NotificationManager::Start() { Reminders::Schedule(Reminders::Comeback()); }

}  // namespace Tarvo
