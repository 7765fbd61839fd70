#pragma once
#include <concepts>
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
        if (!xvfb_) {
            xvfb_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", display_, "-screen", "0",
                                                                     "1280x720x24", "-nolisten", "tcp"});
            if (!WaitFor([&] { return DisplayUp(display_); }, 10s))
                return "Xvfb did not start on " + display_;
        }
        logStart_ = ReadFile(log_).size();
        game_ = std::make_unique<Child>(
            std::vector<std::string>{TARVO_BINARY, "--scene", scene_, "--log", log_.string(), "--prefs",
                                     (dir_ / "prefs.db").string()},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", display_}});
        window_ = GameWindow(display_, 40s);  // a loaded two-core machine starts the sanitizer build slowly
        if (window_.empty()) return "no game window appeared; log:\n" + Log();
        if (!WaitFor([&] { return Run().find("render:") != std::string::npos; }, 10s)) return "nothing drawn";
        std::this_thread::sleep_for(500ms);
        return "";
    }

    // Clicks at window pixels (from the top left) until the log shows `expect`, as a busy machine may map
    // the window late; whether it did.
    bool ClickUntil(int x, int y, const std::string& expect, int attempts = 3) {
        return ClickUntil(
            x, y, [&] { return Log().find(expect) != std::string::npos; }, attempts);
    }
    template <std::invocable F>
    bool ClickUntil(int x, int y, F done, int attempts = 3) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            Xdotool(display_,
                    {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
            if (WaitFor(done, 5s)) return true;
        }
        return false;
    }
    // A click at window pixels, and text typed into whatever has the focus.
    void Click(int x, int y) {
        Xdotool(display_,
                {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
    }
    void Type(const std::string& text) { Xdotool(display_, {"type", "--delay", "20", text}); }
    // A key by its X name: "Escape", "XF86Back" (what an Android back key is on X).
    void Key(const std::string& name) { Xdotool(display_, {"key", name}); }
    // The preference store the game is started with (a test may fill it before Start).
    fs::path PrefsPath() const { return dir_ / "prefs.db"; }
    std::string Log() const { return ReadFile(log_); }
    // The log of the game's latest start.
    std::string Run() const { return Log().substr(logStart_); }
    // Ends the game as a player closing it would (SDL turns the signal into its quit event); the screen,
    // the store and the log stay for the next Start.
    void Quit() { game_.reset(); }
    bool GameRunning() const { return game_ && game_->Running(); }
    // The store the game keeps its coins in (a test may fill it before Start).
    fs::path PrefsFile() const { return dir_ / "prefs.db"; }

private:
    std::string scene_, display_, window_;
    fs::path dir_, log_;
    std::size_t logStart_ = 0;
    std::unique_ptr<Child> xvfb_, game_;
};

}  // namespace e2e
