#pragma once
#include <memory>
#include <string>

#include "e2e/X11Session.h"

namespace e2e {

// A virtual X screen of 1280 x 720 with the game in a real window on it, showing one scene.
class XvfbGame {
public:
    explicit XvfbGame(const std::string& scene)
        : scene_(scene),
          display_(FreeDisplay()),
          dir_(fs::temp_directory_path() / ("tarvo-e2e-" + scene + "-" + std::to_string(getpid()))),
          log_(dir_ / "tarvo.log") {
        fs::create_directories(dir_);
    }
    ~XvfbGame() {
        game_.reset();
        xvfb_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static bool Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

    // Starts both and waits for the window and its first drawing: empty when it did, else why not.
    std::string Start() {
        xvfb_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        if (!WaitFor([&] { return DisplayUp(display_); }, 10s)) return "Xvfb did not start on " + display_;
        game_ = std::make_unique<Child>(
            std::vector<std::string>{TARVO_BINARY, "--scene", scene_, "--log", log_.string(), "--prefs",
                                     (dir_ / "prefs.db").string()},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", display_}});
        window_ = GameWindow(display_, 40s);  // a loaded two-core machine starts the sanitizer build slowly
        if (window_.empty()) return "no game window appeared; log:\n" + Log();
        if (!WaitFor([&] { return Log().find("render:") != std::string::npos; }, 10s)) return "nothing drawn";
        std::this_thread::sleep_for(500ms);
        return "";
    }

    // Clicks at window pixels (from the top left) until the log shows `expect`, as a busy machine may map
    // the window late; whether it did.
    bool ClickUntil(int x, int y, const std::string& expect, int attempts = 3) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            Xdotool(display_,
                    {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
            if (WaitFor([&] { return Log().find(expect) != std::string::npos; }, 5s)) return true;
        }
        return false;
    }
    std::string Log() const { return ReadFile(log_); }
    bool GameRunning() const { return game_ && game_->Running(); }

private:
    std::string scene_, display_, window_;
    fs::path dir_, log_;
    std::unique_ptr<Child> xvfb_, game_;
};

}  // namespace e2e
