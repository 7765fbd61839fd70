/*
 * Holds the current service in a Replaceable that names SilentNotifications as its fallback,
 * behind two free functions.
 */
#include "platform/notifications/INotificationService.h"

#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {
Replaceable<INotificationService, SilentNotifications> service;
}

INotificationService& Notifications() { return service.Get(); }
void SetNotifications(INotificationService* s) { service.Set(s); }

}  // namespace Tarvo
