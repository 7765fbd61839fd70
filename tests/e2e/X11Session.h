#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

}  // namespace e2e
