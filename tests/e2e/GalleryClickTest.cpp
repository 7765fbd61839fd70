#include <gtest/gtest.h>

#include "e2e/XvfbGame.h"

<<<<<<< HEAD
namespace Tarvo::e2e {
namespace {

=======
#include "platform/system/ProcessLauncher.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& tool) {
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
std::string Xdotool(const std::string& display, std::vector<std::string> args) {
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

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

>>>>>>> main
// The check scene in a real window on a virtual X screen, clicked as a person would.
TEST(GalleryWindow, ClicksOnTheButtonCountInTheLogAtAnyWindowSize) {
    if (!XvfbGame::Available())
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed here; ./test installs both (scripts/packages-test.txt)";
<<<<<<< HEAD
    XvfbGame x("gallery");
    std::string error = x.Start();
    ASSERT_EQ(error, "");

    // The button's centre: 480..700 x 50..130 pixels from the lower-left in the scene, at the window's size.
    EXPECT_TRUE(x.ClickUntil(590, 630, "gallery: button clicked, clicks = 1")) << x.Log();

    // Half as wide: the scene keeps its shape, shrunk to 640 x 360 with bars above and below, and the
    // pointer still lands on the button where it now shows.
    x.Xdotool({"windowsize", x.Window(), "640", "720"});
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(x.ClickUntil(295, 495, "gallery: button clicked, clicks = 2"))
        << "no click through the letterboxed window:\n"
        << x.Log();
    EXPECT_TRUE(x.GameRunning()) << "the game kept running";
=======
    // a display nobody holds
    int number = 100 + getpid() % 800;
    while (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    std::string display = ":" + std::to_string(number);
    fs::path dir = fs::temp_directory_path() / ("tarvo-e2e-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path log = dir / "tarvo.log";

    Child xvfb({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    ASSERT_TRUE(WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }, 10s))
        << "Xvfb did not start on " << display;

    Child game(
        {TARVO_BINARY, "--scene", "gallery", "--log", log.string(), "--prefs", (dir / "prefs.db").string()},
        {{"DISPLAY", display}});
    std::string window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = Xdotool(display, {"search", "--name", "Tarvo Slots"});
            return !window.empty();
        },
        15s))
        << "no game window appeared; log:\n"
        << ReadFile(log);
    window.erase(window.find_last_not_of("\n ") + 1);
    // Let the scene draw its first frames before clicking.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(log).find("render:") != std::string::npos; }, 10s));
    std::this_thread::sleep_for(500ms);

    // The button's centre: 480..700 x 50..130 pixels from the lower-left in the scene, at the window's size.
    // A busy machine may map the window late: click again until the game reports one.
    bool clicked = false;
    for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
        Xdotool(display, {"mousemove", "--window", window, "590", "630", "click", "1"});
        clicked = WaitFor(
            [&] { return ReadFile(log).find("gallery: button clicked, clicks = 1") != std::string::npos; },
            5s);
    }
    EXPECT_TRUE(clicked) << ReadFile(log);

    // Half as wide: the scene keeps its shape, shrunk to 640 x 360 with bars above and below, and the
    // pointer still lands on the button where it now shows.
    Xdotool(display, {"windowsize", window, "640", "720"});
    bool again = false;
    for (int attempt = 0; attempt < 3 && !again; ++attempt) {
        std::this_thread::sleep_for(300ms);
        Xdotool(display, {"mousemove", "--window", window, "295", "495", "click", "1"});
        again = WaitFor(
            [&] { return ReadFile(log).find("gallery: button clicked, clicks = 2") != std::string::npos; },
            5s);
    }
    EXPECT_TRUE(again) << "no click through the letterboxed window:\n" << ReadFile(log);
    EXPECT_TRUE(game.Running()) << "the game kept running";
    game.Stop();
    xvfb.Stop();
    fs::remove_all(dir);
>>>>>>> main
}

}  // namespace
}  // namespace Tarvo::e2e
