/*
 * Each reminder enters a pending list and, where a user service manager was found, is also handed
 * to systemd-run as a timer. The launcher's answer arrives later and marks the entry as scheduled
 * ahead. Poll takes out the entries whose time has come, shows the unmarked ones through the popup
 * if there is one, and raises the received event for each. This state sits in a shared Impl, which
 * the callbacks hold only weakly.
 */
#include "platform/notifications/DesktopNotifications.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/system/WallClock.h"

namespace Tarvo {
namespace fs = std::filesystem;

struct DesktopNotifications::Impl {
    Setup setup;
    std::unique_ptr<IDesktopPopup> ownPopup;
    std::map<std::string, NotificationChannel> channels;
    struct Pending {
        int id;
        std::string channelId;
        LocalNotification notification;
        bool scheduledAhead = false;
    };
    std::vector<Pending> pending;
    Event<const ReceivedNotification&> received;
    Subscription frames;
    int nextId = 1;
    int ways = -1;  // -1 not asked; else bit 1 the service manager, bit 2 the popup
    bool saidNotScheduled = false;

    IDesktopPopup& Popup() { return *setup.popup; }

    int Ways() {
        if (ways >= 0) return ways;
        // Setting this first caches the answer even when neither way is found, so the probes and
        // the log line run once. Both ways together give 3.
        ways = 0;
        std::error_code ec;
        if (!setup.runtimeDir.empty() && fs::exists(fs::path(setup.runtimeDir) / "systemd" / "private", ec))
            ways |= 1;
        if (Popup().Available()) ways |= 2;
        if (ways == 0) Log::Write(NotAvailable);
        return ways;
    }

    // The path is made absolute because notify-send, started by the service manager, need not
    // share the game's working directory.
    std::string Icon(const std::string& name) const {
        if (name.empty() || setup.iconDir.empty()) return name;
        for (const char* ext : {".png", ".svg"}) {
            fs::path p = fs::path(setup.iconDir) / (name + ext);
            std::error_code ec;
            if (fs::exists(p, ec)) return fs::absolute(p, ec).string();
        }
        return name;
    }
};

namespace {

// Empty when the sprite is not found, which makes Icon hand names back unchanged.
std::string ReminderIconDir() {
    std::string icon = Assets::Find("sprites/app_icon_large.svg");
    return icon.empty() ? std::string() : fs::path(icon).parent_path().string();
}

// Unit names take letters, digits and ":_.-"; anything else in a channel id becomes '_'.
std::string ReminderUnitName(const std::string& channelId, int id) {
    // Read at the first call and then kept, so unit names within one run share it.
    static const long long started = static_cast<long long>(WallClock().UnixSeconds());
    std::string safe;
    // The cast matters: std::isalnum is undefined for negative char values. "Daily Spin" becomes
    // "Daily_Spin"; '.' and ':' are replaced too.
    for (char c : channelId)
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    // The process and its start make the name unique across runs; the id within one.
    return "tarvo-" + safe + "-" + std::to_string(getpid()) + "-" + std::to_string(started) + "-" +
           std::to_string(id);
}

}  // namespace

DesktopNotifications::DesktopNotifications()
    : DesktopNotifications(Setup{[] {
                                     // getenv gives null for an unset variable, and a std::string
                                     // must not be built from null.
                                     const char* dir = std::getenv("XDG_RUNTIME_DIR");
                                     return std::string(dir ? dir : "");
                                 }(),
                                 ReminderIconDir(), nullptr}) {}

DesktopNotifications::DesktopNotifications(Setup setup) : impl_(std::make_shared<Impl>()) {
    impl_->setup = std::move(setup);
    // The default popup is owned by Impl; one passed in is only borrowed and must outlive its use
    // here.
    if (!impl_->setup.popup) {
        impl_->ownPopup = std::make_unique<LibnotifyPopup>();
        impl_->setup.popup = impl_->ownPopup.get();
    }
    // The weak pointer guards the raw self: once Impl is gone, the callback does nothing.
    std::weak_ptr<Impl> weak = impl_;
    DesktopNotifications* self = this;
    impl_->frames = Engine::FrameEnded().Subscribe([weak, self] {
        if (weak.lock()) self->Poll();
    });
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    impl_->channels[channel.id] = channel;
}

Event<const ReceivedNotification&>& DesktopNotifications::NotificationReceived() { return impl_->received; }

std::vector<std::string> DesktopNotifications::ScheduleArguments(const std::string& unit, long long seconds,
                                                                 const std::string& title,
                                                                 const std::string& text,
                                                                 const std::string& icon) {
    // A delay below one second is raised to 1, so an overdue reminder still gets a valid timer.
    // The first "--" ends systemd-run's own options, leaving what follows to notify-send.
    std::vector<std::string> argv = {"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + unit,
                                     "--on-active=" + std::to_string(seconds < 1 ? 1 : seconds) + "s",
                                     "--timer-property=AccuracySec=1s",
                                     "--",
                                     "notify-send",
                                     "--app-name=Tarvo Slots"};
    if (!icon.empty()) argv.push_back("--icon=" + icon);
    // Past "--" a title or text that begins with '-' is still only text.
    argv.insert(argv.end(), {"--", title, text});
    return argv;
}

int DesktopNotifications::SendNotification(const LocalNotification& notification,
                                           const std::string& channelId) {
    const int ways = impl_->Ways();
    // Returns before an id is taken or anything is queued, so such a reminder is never reported as
    // received either.
    if (ways == 0) return -1;
    const int id = impl_->nextId++;
    // Queued before the launch, so the completion can find the entry, and Poll reports it even if
    // scheduling fails.
    impl_->pending.push_back({id, channelId, notification, false});
    if (ways & 1) {
        // Adding 0.5 before the cast rounds a positive delay to the nearest second: 59.6 becomes
        // 60.1, then 60, where plain truncation would give 59.
        const long long seconds =
            static_cast<long long>((notification.fireTime - WallClock().Now()).TotalSeconds() + 0.5);
        ProcessRequest request{ScheduleArguments(ReminderUnitName(channelId, id), seconds, notification.title,
                                                 notification.text, impl_->Icon(notification.largeIcon)),
                               10};
        // The launch may finish after this service is gone, and entries move as the vector
        // changes, so the callback keeps a weak pointer and an id rather than a reference.
        std::weak_ptr<Impl> weak = impl_;
        ProcessLauncher().RunAsync(std::move(request)).Then([weak, id](const Task<ProcessResult>& t) {
            auto impl = weak.lock();
            if (!impl) return;
            const ProcessResult& r = t.Result();
            if (r.Succeeded()) {
                // Finds nothing when Poll has already taken the entry out.
                for (auto& p : impl->pending)
                    if (p.id == id) p.scheduledAhead = true;
                return;
            }
            // The game still shows it while it runs, when it can.
            if (!impl->saidNotScheduled) {
                // Only the first failure is logged, however many reminders fail.
                impl->saidNotScheduled = true;
                Log::Write("reminders are not scheduled ahead: " + (r.error.empty() ? r.err : r.error));
            }
        });
    }
    return id;
}

void DesktopNotifications::Poll() {
    if (impl_->pending.empty()) return;
    const DateTime now = WallClock().Now();
    // Due entries are copied out before any handler runs: a handler may send a new reminder, and
    // growing the pending list would invalidate a loop over it.
    std::vector<Impl::Pending> due;
    std::erase_if(impl_->pending, [&](const Impl::Pending& p) {
        if (p.notification.fireTime > now) return false;
        due.push_back(p);
        return true;
    });
    auto keep = impl_;  // a handler may replace this service
    for (const auto& p : due) {
        // ways is already settled here, since entries are queued only after SendNotification has
        // called Ways().
        if (!p.scheduledAhead && (keep->ways & 2))
            keep->Popup().Show(p.notification.title, p.notification.text,
                               keep->Icon(p.notification.largeIcon));
        keep->received.Raise(
            ReceivedNotification{p.id, p.channelId, p.notification.title, p.notification.text});
    }
}

}  // namespace Tarvo
