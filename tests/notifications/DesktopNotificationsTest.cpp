/*
 * Checks the two ways a reminder can reach the desktop: handed ahead of time to the user's service
 * manager as a timer, or shown by the running game once it is due. The Desktop tests replace
 * clock, process launcher and popup with scripted ones, so they compare command lines and move
 * time by hand without starting a process. The DesktopBus test starts a real session bus with a
 * mock notification service and looks for the call in the mock's log. In both, a reminder coming
 * due takes two steps: advance the clock, then run a frame.
 */
#include "platform/notifications/DesktopNotifications.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/system/ScratchDir.h"
#include "platform/system/WallClock.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the children the
// current environment, including variables set earlier with setenv.
extern char** environ;

namespace Tarvo {
namespace {
namespace fs = std::filesystem;

// Records each popup as "title|text" and reports success; the icon argument is ignored.
class FakePopup : public IDesktopPopup {
public:
    bool available = true;
    std::vector<std::string> shown;
    bool Available() override { return available; }
    bool Show(const std::string& title, const std::string& text, const std::string&) override {
        shown.push_back(title + "|" + text);
        return true;
    }
};

class Desktop : public ::testing::Test {
protected:
    ScratchDir dir;
    // Stands still until a test advances it, so due times can be met exactly.
    ScriptedWallClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
    ScriptedProcessLauncher launcher;
    FakePopup popup;
    void SetUp() override {
        SetWallClock(&clock);
        SetProcessLauncher(&launcher);
    }
    // The global clock and launcher point at members of this fixture and must be cleared before
    // those are destroyed.
    void TearDown() override {
        SetProcessLauncher(nullptr);
        SetWallClock(nullptr);
    }
    // A runtime folder where a user service manager listens.
    std::string WithServiceManager() {
        fs::create_directories(dir.File("run/systemd"));
        // An empty ordinary file at this path is enough for the service to take a manager as
        // present; nothing has to listen on it.
        std::ofstream(dir.File("run/systemd/private")) << "";
        return dir.File("run");
    }
    // The due time is counted from the scripted clock at the moment of the call, so advancing by
    // the same number of seconds reaches it.
    LocalNotification In(double seconds, std::string title = "Daily Spin !",
                         std::string text = "Spin Now !!!!") {
        return {std::move(title), std::move(text), "app_icon_small", "app_icon_large",
                clock.Now() + TimeSpan::FromSeconds(seconds)};
    }
};

TEST_F(Desktop, ScheduledAheadAsATransientTimerWithTheExactArguments) {
    fs::create_directories(dir.File("icons"));
    std::ofstream(dir.File("icons/app_icon_large.svg")) << "<svg/>";
    DesktopNotifications service({WithServiceManager(), dir.File("icons"), &popup});
    HeadlessGame game;
    std::vector<std::string> received;
    auto sub = service.NotificationReceived().Subscribe(
        [&](const ReceivedNotification& n) { received.push_back(n.channel + ": " + n.title); });
    // A title that looks like an option, and quotes and a '$' that a shell would read: only text here.
    const int a = service.SendNotification(In(86400, "-n Daily Spin !", "Spin \"Now\" $HOME; !!!!"),
                                           "DailySpin_channel");
    const int b = service.SendNotification(In(3600, "Come back!"), "Comeback_channel");
    EXPECT_NE(a, b);
    ASSERT_EQ(launcher.ran.size(), 2u);
    // Taken after both sends: a later launch could make the vector grow and leave this reference
    // dangling.
    const auto& argv = launcher.ran[0];
    ASSERT_EQ(argv.size(), 14u);
    // The unit name ends in the id that SendNotification returned. The two numbers before it are
    // not known in advance, so the name is matched by pattern here and then copied into the
    // expected list.
    const std::regex unit("--unit=tarvo-DailySpin_channel-[0-9]+-[0-9]+-" + std::to_string(a));
    EXPECT_TRUE(std::regex_match(argv[4], unit)) << argv[4];
    // The first "--" ends the options of systemd-run and the second those of notify-send, which
    // keeps the title "-n Daily Spin !" from being read as an option. Arguments go as a list and
    // not through a shell, so $HOME and the quotes arrive unchanged. AccuracySec=1s replaces the
    // one minute of slack that systemd timers have by default.
    std::vector<std::string> want = {"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     argv[4],
                                     "--on-active=86400s",
                                     "--timer-property=AccuracySec=1s",
                                     "--",
                                     "notify-send",
                                     "--app-name=Tarvo Slots",
                                     "--icon=" + fs::absolute(dir.File("icons/app_icon_large.svg")).string(),
                                     "--",
                                     "-n Daily Spin !",
                                     "Spin \"Now\" $HOME; !!!!"};
    EXPECT_EQ(argv, want);
    EXPECT_NE(launcher.ran[1][4], argv[4]);  // every reminder its own unit
    EXPECT_EQ(launcher.ran[1][5], "--on-active=3600s");

    // While the game runs the due one is reported; the system shows it, the game does not show it again.
    clock.Advance(TimeSpan::FromHours(1));
    game.RunFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"Comeback_channel: Come back!"});
    // 1 + 23 hours make 86400 seconds, exactly when the first reminder is due.
    clock.Advance(TimeSpan::FromHours(23));
    game.RunFrames(1);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(received.back(), "DailySpin_channel: -n Daily Spin !");
    EXPECT_TRUE(popup.shown.empty());
}

TEST_F(Desktop, NotScheduledAheadTheGameShowsItWhenItComesDue) {
    // Answers a launch the way systemd-run does when it starts but cannot reach the bus: a normal
    // exit with code 1 and a reason on the error stream.
    launcher.answer = [](const std::vector<std::string>&) {
        ProcessResult r;
        r.status = ProcessResult::Status::Exited;
        r.exitCode = 1;
        r.err = "Failed to connect to bus";
        return r;
    };
    LogCapture log;
    // A service manager seems to be there, so the service tries it first and falls back to the
    // popup after the failed launch.
    DesktopNotifications service({WithServiceManager(), "", &popup});
    HeadlessGame game;
    service.SendNotification(In(10), "DailySpin_channel");
    service.SendNotification(In(20), "DailySpin_channel");
    EXPECT_TRUE(log.Contains("reminders are not scheduled ahead: Failed to connect to bus"));
    clock.Advance(TimeSpan::FromSeconds(10));
    game.RunFrames(1);
    EXPECT_EQ(popup.shown, std::vector<std::string>{"Daily Spin !|Spin Now !!!!"});
    clock.Advance(TimeSpan::FromSeconds(10));
    game.RunFrames(1);
    // The total is 2 after 20 seconds, so the reminder due at 10 was not shown a second time.
    EXPECT_EQ(popup.shown.size(), 2u);
}

TEST_F(Desktop, WithNeitherWayOneLineSaysSoAndNothingRuns) {
    popup.available = false;
    LogCapture log;
    // No runtime folder and no usable popup leave no way to deliver, which the caller sees as an
    // id of -1.
    DesktopNotifications service({"", "", &popup});
    EXPECT_EQ(service.SendNotification(In(10), "Comeback_channel"), -1);
    EXPECT_EQ(service.SendNotification(In(10), "DailySpin_channel"), -1);
    int lines = 0;
    // Two sends fail, but the notice must be logged once and not per reminder.
    for (const auto& l : log.Lines()) lines += l == DesktopNotifications::NotAvailable;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(launcher.ran.empty());
}

// A private session bus with python3-dbusmock's notification service on it: libnotify really sends.
class DesktopBus : public ::testing::Test {
protected:
    // posix_spawn does not search PATH, so args[0] has to be a full path. The list must end in a
    // null pointer, and its entries point into args, which outlives the call. Returns -1 if the
    // process could not be started.
    static pid_t Spawn(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
        return pid;
    }
    static void Stop(pid_t& pid) {
        // Guards against more than a second call: kill with 0 or -1 would signal a whole group of
        // processes, the test itself included.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        // Waits for the child to exit, so no zombie is left and its files are no longer in use.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    void TearDown() override {
        // The mock is a client of the bus, so it is stopped first.
        Stop(mock_);
        Stop(bus_);
        SetWallClock(nullptr);
    }
    pid_t bus_ = -1, mock_ = -1;
};

TEST_F(DesktopBus, ANotificationServiceOnTheSessionBusShowsTheText) {
    for (const char* tool : {"/usr/bin/dbus-daemon", "/usr/bin/dbus-send"})
        if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed (scripts/packages-test.txt)";
    if (!fs::exists("/usr/lib/python3/dist-packages/dbusmock"))
        GTEST_SKIP() << "python3-dbusmock is not installed";
    ScratchDir dir;
    const std::string address = "unix:path=" + dir.File("bus");
    // With --nofork the daemon stays in the spawned process, so the stored pid is the one Stop has
    // to signal.
    bus_ = Spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=" + address});
    ASSERT_GT(bus_, 0);
    // The daemon creates its socket some time after it starts; this waits up to about 2 seconds
    // (200 * 10 ms) for it.
    for (int i = 0; i < 200 && !fs::exists(dir.File("bus")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // libnotify, dbus-send and the mock all find the bus here; nothing else in this test binary uses one.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    mock_ = Spawn({"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon", "-l",
                   dir.File("calls.log")});
    ASSERT_GT(mock_, 0);
    bool up = false;
    // A started process is not yet a service on the bus, so it is asked for its server information
    // until it answers, with 50 ms between attempts.
    for (int i = 0; i < 100 && !up; ++i) {
        up = SystemProcessLauncher()
                 .Run({{"/usr/bin/dbus-send", "--session", "--print-reply",
                        "--dest=org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                        "org.freedesktop.Notifications.GetServerInformation"},
                       5})
                 .Succeeded();
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(up) << "the mock notification service did not come up";

    ScriptedWallClock clock{DateTime::From(2026, 12, 18, 18, 0, 0)};
    SetWallClock(&clock);
    {
        DesktopNotifications service({"", "", nullptr});  // no service manager: the game shows it itself
        HeadlessGame game;
        ASSERT_NE(service.SendNotification({"Daily Spin !", "Spin Now !!!!", "app_icon_small",
                                            "app_icon_large", clock.Now() + TimeSpan::FromSeconds(5)},
                                           "DailySpin_channel"),
                  -1);
        // This frame runs before the reminder is due; the one after the clock has moved 5 seconds
        // is the one that sends it.
        game.RunFrames(1);
        clock.Advance(TimeSpan::FromSeconds(5));
        game.RunFrames(1);
    }
    std::string calls;
    // The mock writes its log from another process, so the file is read again from the start until
    // the call appears, for about 2 seconds at most.
    for (int i = 0; i < 100 && calls.find("Notify") == std::string::npos; ++i) {
        std::ifstream in(dir.File("calls.log"));
        std::stringstream s;
        s << in.rdbuf();
        calls = s.str();
        if (calls.find("Notify") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The arguments of Notify in order: application name, id of a notification to replace (0 for a
    // new one), icon, title and text. With no icon folder given, the icon goes out under its bare
    // name.
    EXPECT_NE(calls.find("Notify \"Tarvo Slots\" 0 \"app_icon_large\" \"Daily Spin !\" \"Spin Now !!!!\""),
              std::string::npos)
        << calls;
    // The bus is stopped in TearDown, so its address must not stay in the environment for later
    // tests.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace Tarvo
