#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/DesktopPopup.h"
#include "platform/notifications/INotificationService.h"

namespace Tarvo {

// Reminders on a Linux desktop. Each one is scheduled ahead as a transient timer of the user's service
// manager (systemd-run --user ... notify-send), so it shows even when the game is closed by then; while
// the game runs, the one that comes due is reported as received, and shown through the popup when it
// could not be scheduled ahead. With neither way open, one log line says so and reminders are dropped.
class DesktopNotifications final : public INotificationService {
public:
    struct Setup {
        // The user's runtime folder: its systemd/private socket tells that a user service manager runs.
        // Empty: none.
        std::string runtimeDir;
        // Folder of the icons, NAME.png or NAME.svg; a name with no file there goes as an icon name.
        std::string iconDir;
        IDesktopPopup* popup = nullptr;  // nullptr: libnotify
    };
    // From the environment ($XDG_RUNTIME_DIR, the game's sprites, libnotify).
    DesktopNotifications();
    explicit DesktopNotifications(Setup setup);
    ~DesktopNotifications() override;
    // The frame loop's poll holds this object: one service, never copied.
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    Event<const ReceivedNotification&>& NotificationReceived() override;
    // The desktop starts the game from its menu, never from a reminder: there is none.
    std::optional<ReceivedNotification> GetLastNotificationIntent() override { return std::nullopt; }

    // Reports (and shows, when not scheduled ahead) what has come due; run after every frame.
    void Poll();

    // The argument vector that schedules a reminder `seconds` from now as transient unit `unit`.
    static std::vector<std::string> ScheduleArguments(const std::string& unit, long long seconds,
                                                      const std::string& title, const std::string& text,
                                                      const std::string& icon);
    static constexpr const char* NotAvailable = "local notifications are not available on this platform";

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tarvo
