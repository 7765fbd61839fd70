#pragma once
#include <string>

namespace Tarvo {

// Shows a notification on the desktop at once, while the game runs.
class IDesktopPopup {
public:
    virtual ~IDesktopPopup() = default;
    // Whether a notification service answers; asked once, when first needed.
    virtual bool Available() = 0;
    virtual bool Show(const std::string& title, const std::string& text, const std::string& icon) = 0;
};

// Through libnotify, to the session bus's notification service (org.freedesktop.Notifications).
class LibnotifyPopup final : public IDesktopPopup {
public:
    explicit LibnotifyPopup(std::string appName = "Tarvo Slots") : appName_(std::move(appName)) {}
    ~LibnotifyPopup() override;
    bool Available() override;
    bool Show(const std::string& title, const std::string& text, const std::string& icon) override;

private:
    std::string appName_;
    int state_ = 0;  // 0 not asked yet, 1 available, -1 not
};

}  // namespace Tarvo
