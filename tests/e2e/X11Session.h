#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ProcessLauncher.h"

// What the real-window tests share: child processes, a virtual X screen, xdotool and the game's log.
namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

// A child process we started, ended by its own id when the test is done.
class Child {
public:
    Child(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env = {}) {
        pid_ = fork();
        if (pid_ == 0) {
            for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Child() { Stop(); }
    bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(100ms);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// xdotool on the test's display; its first line of output.
inline std::string Xdotool(const std::string& display, std::vector<std::string> args) {
    args.insert(args.begin(), {"env", "DISPLAY=" + display, "xdotool"});
    std::string out = Tarvo::SystemProcessLauncher().Run({args, 30}).out;
    return out.substr(0, out.find('\n'));
}

template <class F>
bool WaitFor(F done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A display number nobody holds.
inline std::string FreeDisplay() {
    int number = 100 + getpid() % 800;
    while (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    return ":" + std::to_string(number);
}

inline bool DisplayUp(const std::string& display) {
    return fs::exists("/tmp/.X11-unix/X" + display.substr(1));
}

// The game's window on `display` (its xdotool id), waiting up to `limit` for it; empty when none showed.
inline std::string GameWindow(const std::string& display, std::chrono::milliseconds limit) {
    std::string window;
    WaitFor(
        [&] {
            window = Xdotool(display, {"search", "--name", "Tarvo Slots"});
            return !window.empty();
        },
        limit);
    return window;
}

// The game in a scene of its own on a virtual X screen of 1280 x 720, its log and store in a folder of its
// own; everything it started is stopped and removed when it goes.
class GameOnScreen {
public:
    explicit GameOnScreen(std::string scene)
        : scene_(std::move(scene)),
          display_(FreeDisplay()),
          dir_(fs::temp_directory_path() / ("tarvo-e2e-" + scene_ + "-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
    }
    ~GameOnScreen() {
        game_.reset();
        xvfb_.reset();
        fs::remove_all(dir_);
    }

    // Starts the screen and the game and waits for its window: what went wrong, or empty.
    std::string Start() {
        xvfb_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        if (!WaitFor([&] { return DisplayUp(display_); }, 10s)) return "Xvfb did not start on " + display_;
        game_ = std::make_unique<Child>(
            std::vector<std::string>{TARVO_BINARY, "--scene", scene_, "--log", (dir_ / "tarvo.log").string(),
                                     "--prefs", (dir_ / "prefs.db").string()},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", display_}});
        window_ = GameWindow(display_, 40s);  // a loaded two-core machine starts the sanitizer build slowly
        if (window_.empty()) return "no game window appeared; log:\n" + Log();
        return "";
    }
    std::string Log() const { return ReadFile(dir_ / "tarvo.log"); }
    bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
    bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
        return WaitFor([&] { return Logged(text); }, limit);
    }
    // Clicks at a point of the window (from its top left) until the log shows `text`: a busy machine may
    // map the window late.
    bool ClickUntil(int x, int y, const std::string& text, std::chrono::milliseconds wait = 5s) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Xdotool(display_,
                    {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
            if (WaitForLog(text, wait)) return true;
        }
        return false;
    }
    void Resize(int w, int h) {
        Xdotool(display_, {"windowsize", window_, std::to_string(w), std::to_string(h)});
    }
    bool Running() const { return game_ && game_->Running(); }

private:
    std::string scene_;
    std::string display_;
    fs::path dir_;
    std::unique_ptr<Child> xvfb_;
    std::unique_ptr<Child> game_;
    std::string window_;
};

inline bool CanRun() { return OnPath("Xvfb") && OnPath("xdotool"); }
inline constexpr const char* CannotRun =
    "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";

}  // namespace e2e
