/*
 * Shows popups through libnotify. Show goes through Available first, so the library is initialised
 * before a notification is built, and state_ remembers the outcome.
 */
#include <libnotify/notify.h>

#include "platform/notifications/DesktopPopup.h"
#include "platform/system/Log.h"

namespace Tarvo {

LibnotifyPopup::~LibnotifyPopup() {
    // Only state 1 leaves the library initialised; a failed probe has already undone its own
    // notify_init.
    if (state_ == 1) notify_uninit();
}

bool LibnotifyPopup::Available() {
    if (state_ != 0) return state_ == 1;
    // Counts as unavailable until the server answers, so a failure is remembered and not tried
    // again.
    state_ = -1;
    // notify_init only names the program; asking the server for its name is what reaches the bus.
    if (!notify_init(appName_.c_str())) return false;
    char* name = nullptr;
    if (notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        state_ = 1;
        g_free(name);
        return true;
    }
    notify_uninit();
    return false;
}

bool LibnotifyPopup::Show(const std::string& title, const std::string& text, const std::string& icon) {
    if (!Available()) return false;
    NotifyNotification* n =
        notify_notification_new(title.c_str(), text.c_str(), icon.empty() ? nullptr : icon.c_str());
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (!shown) {
        Log::Write(std::string("notification not shown: ") + (error ? error->message : "no answer"));
        if (error) g_error_free(error);
    }
    // Drops this code's reference only; it does not close the popup.
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace Tarvo
