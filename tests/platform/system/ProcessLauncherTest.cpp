/*
 * Runs small real programs through SystemProcessLauncher to check what callers get back: captured
 * output, exit code, a status and a readable error. Run blocks until the program ends or its limit
 * passes, RunAsync delivers the same result through a Task, and Start only reports whether the
 * program began. The last test swaps in a scripted launcher, which starts nothing.
 */
#include "platform/system/ProcessLauncher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

namespace Tarvo {
namespace {

using Status = ProcessResult::Status;

ProcessResult RunFor(std::vector<std::string> argv, double limit = 10) {
    return SystemProcessLauncher().Run({std::move(argv), limit});
}

TEST(ProcessLauncher, ArgumentsReachTheProgramAsTheyAreWithOutputAndExitCode) {
    // what a shell would expand, split or run stays text
    ProcessResult r = RunFor({"printf", "%s|%s", "a b;$HOME `id` $(id)", "'\"*"});
    EXPECT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(r.out, "a b;$HOME `id` $(id)|'\"*");
    EXPECT_EQ(r.err, "");

    r = RunFor({"ls", "/tarvo-no-such-folder"});
    EXPECT_EQ(r.status, Status::Exited);
    // GNU ls exits with 2 when it cannot reach something named on its command line. A program that
    // ran and failed is still Exited with an empty error; only Succeeded tells the difference.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("tarvo-no-such-folder"), std::string::npos) << r.err;
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(r.error, "");

    // the game's descriptors and input stay out of reach: stdin is empty
    r = RunFor({"cat"});
    // Without arguments cat copies its input until the end, so an input left open would keep it
    // running into the ten second limit.
    EXPECT_TRUE(r.Succeeded());
    EXPECT_EQ(r.out, "");

    // more output than a pipe holds, more than is kept: the program is not held up
    r = RunFor({"head", "-c", "3000000", "/dev/zero"});
    EXPECT_TRUE(r.Succeeded()) << r.error;
    // The kept part stops at MaxCapture, while the rest of the 3,000,000 bytes is still drained so
    // that head can finish.
    EXPECT_EQ(r.out.size(), ProcessResult::MaxCapture);
}

TEST(ProcessLauncher, ProgramsThatCannotStartSaySo) {
    ScratchDir dir;
    const std::string plain = dir.File("not-executable");
    std::ofstream(plain) << "echo hi\n";
    // With no execute bit set for anyone, starting the file fails even for root.
    chmod(plain.c_str(), 0644);
    struct Case {
        std::vector<std::string> argv;
        Status status;
        const char* error;
    };
    // A bare name is looked up on PATH and a name with a slash is taken as a path, which is why
    // the two missing programs give different messages.
    const Case cases[] = {
        {{"tarvo-no-such-program", "x"},
         Status::NotFound,
         "cannot start 'tarvo-no-such-program': no such program on PATH"},
        {{dir.File("missing")}, Status::NotFound, "no such file"},
        {{plain}, Status::NotStarted, "not allowed to run it"},
        {{}, Status::NotStarted, "no program given"},
        {{""}, Status::NotStarted, "no program given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.empty() ? "(none)" : c.argv[0]);
        ProcessResult r = RunFor(c.argv);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Start has to report the same failure as Run, although it does not wait for the program.
        EXPECT_EQ(SystemProcessLauncher().Start(c.argv).status, c.status);
    }
}

TEST(ProcessLauncher, AProgramPastItsTimeLimitIsStoppedAndReported) {
    auto begun = std::chrono::steady_clock::now();
    // timeout starts sleep as its own child: the whole group goes
    ProcessResult r = RunFor({"timeout", "60", "sleep", "60"}, 0.2);
    EXPECT_EQ(r.status, Status::TimedOut);
    EXPECT_EQ(r.error, "'timeout' did not finish within 0.2 s and was stopped");
    // Generous for a slow machine, yet far below the 60 seconds the program would take if left
    // alone.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(20));
    // a limit that is no number falls back to the default rather than to none or zero
    EXPECT_TRUE(RunFor({"true"}, std::nan("")).Succeeded());
    EXPECT_TRUE(RunFor({"true"}, -1).Succeeded());
}

TEST(ProcessLauncher, RunAsyncEndsOnTheMainThread) {
    HeadlessGame game;
    Task<ProcessResult> task = SystemProcessLauncher().RunAsync({{"printf", "done"}, 10});
    // The task completes on the main thread, so frames must run here; simply blocking on it would
    // never let it finish.
    ASSERT_TRUE(game.RunUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(task.Result().out, "done");
}

TEST(ProcessLauncher, StartedProgramsRunOnTheirOwnAndAFailedEndIsLogged) {
    LogCapture log;
    SystemProcessLauncher launcher;
    // Started says nothing about how the program ends.
    EXPECT_EQ(launcher.Start({"true"}).status, Status::Started);
    EXPECT_EQ(launcher.Start({"false"}).status, Status::Started);
    // The end is logged some time after Start returns, so this polls for up to 500 * 10 ms, or 5
    // seconds.
    for (int i = 0; i < 500 && !log.Contains("'false' ended with exit code 1"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.Contains("'false' ended with exit code 1")) << log.All();
    EXPECT_FALSE(log.Contains("'true'")) << log.All();
}

TEST(ProcessLauncher, TheScriptedLauncherRecordsAndAnswers) {
    ScriptedProcessLauncher scripted;
    SetProcessLauncher(&scripted);
    EXPECT_TRUE(ProcessLauncher().Run({{"notify-send", "--", "Daily Reward !"}}).Succeeded());
    scripted.answer = [](const std::vector<std::string>&) {
        ProcessResult r;
        r.status = Status::NotFound;
        r.error = "cannot start 'notify-send': no such program on PATH";
        return r;
    };
    Task<ProcessResult> task = ProcessLauncher().RunAsync({{"notify-send", "x"}});
    // Reset before the ASSERT below, which would leave the test early and keep a pointer to a dead
    // object in place.
    SetProcessLauncher(nullptr);
    // A scripted task is complete on return, so no game loop is needed.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result().status, Status::NotFound);
    EXPECT_EQ(scripted.ran.size(), 2u);
    EXPECT_EQ(scripted.ran[0], (std::vector<std::string>{"notify-send", "--", "Daily Reward !"}));
}

}  // namespace
}  // namespace Tarvo
