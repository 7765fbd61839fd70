#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ProcessLauncher.h"

namespace Tarvo::e2e {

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
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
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

// xdotool on a display; its first line of output.
inline std::string Xdotool(const std::string& display, std::vector<std::string> args) {
    args.insert(args.begin(), {"env", "DISPLAY=" + display, "xdotool"});
    std::string out = SystemProcessLauncher().Run({args, 30}).out;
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

// A virtual X screen of 1280 x 720 on a display nobody holds, with the game in a real window on it.
class XvfbGame {
public:
    explicit XvfbGame(const std::string& scene) {
        number_ = 100 + getpid() % 800;
        while (fs::exists("/tmp/.X" + std::to_string(number_) + "-lock")) ++number_;
        display_ = ":" + std::to_string(number_);
        dir_ = fs::temp_directory_path() / ("tarvo-e2e-" + std::to_string(getpid()) + "-" + scene);
        fs::create_directories(dir_);
        log_ = dir_ / "tarvo.log";
        scene_ = scene;
    }
    ~XvfbGame() {
        game_.reset();
        xvfb_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static bool Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

    // Starts both and waits for the game's window and its first drawing; empty on success, else why not.
    std::string Start() {
        xvfb_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        if (!WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number_)); }, 10s))
            return "Xvfb did not start on " + display_;
        game_ = std::make_unique<Child>(
            std::vector<std::string>{TARVO_BINARY, "--scene", scene_, "--log", log_.string(), "--prefs",
                                     (dir_ / "prefs.db").string()},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", display_}});
        if (!WaitFor(
                [&] {
                    window_ = Xdotool({"search", "--name", "Tarvo Slots"});
                    return !window_.empty();
                },
                15s))
            return "no game window appeared; log:\n" + Log();
        if (!WaitFor([&] { return Log().find("render:") != std::string::npos; }, 10s)) return "nothing drawn";
        std::this_thread::sleep_for(500ms);
        return "";
    }

    // Clicks at window pixels (from the top left) until the log shows `expect`; whether it did. A busy
    // machine may map the window late.
    bool ClickUntil(int x, int y, const std::string& expect, int attempts = 3) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
            if (WaitFor([&] { return Log().find(expect) != std::string::npos; }, 5s)) return true;
        }
        return false;
    }
    std::string Xdotool(std::vector<std::string> args) const {
        return e2e::Xdotool(display_, std::move(args));
    }
    const std::string& Window() const { return window_; }
    std::string Log() const { return ReadFile(log_); }
    bool GameRunning() const { return game_ && game_->Running(); }

private:
    int number_ = 0;
    std::string display_, scene_, window_;
    fs::path dir_, log_;
    std::unique_ptr<Child> xvfb_, game_;
};

}  // namespace Tarvo::e2e
