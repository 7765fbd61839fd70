/*
 * Runs the built game as separate processes against one save path in a scratch directory. The
 * first is forked here, so its pid can be matched with the lock file and killed; later runs go
 * through the launcher, which gathers exit code and output. Order matters: the second run starts
 * only once the lock file names the first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ProcessLauncher.h"
#include "platform/system/ScratchDir.h"

namespace Tarvo {
namespace {

// A file that can't be opened reads as "", so callers can poll before it exists.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two real games on one save file: the second says so and leaves at once; the first plays on; a killed
// game leaves nothing locked.
TEST(SaveLock, ASecondGameOnTheSameSaveRefusesAtOnceAndTheFirstGoesOn) {
    ScratchDir dir;
    const std::string prefs = dir.File("prefs.db");
    const pid_t first = fork();
    if (first == 0) {
        execl(TARVO_BINARY, TARVO_BINARY, "--headless", "--scene", "gem_cavern", "--frames", "100000000",
              "--prefs", prefs.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit keeps the child from running the exit handlers copied
        // from the test process.
        _exit(127);
    }
    ASSERT_GT(first, 0);
    const std::string mine = std::to_string(first) + "\n";
    // Waits up to 200 × 50 ms = 10 s; matching the newline too rejects a half-written pid.
    for (int i = 0; i < 200 && FileText(prefs + ".lock") != mine; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(FileText(prefs + ".lock"), mine);

    const auto started = std::chrono::steady_clock::now();
    const ProcessResult second = SystemProcessLauncher().Run(
        {{TARVO_BINARY, "--headless", "--scene", "gem_cavern", "--spins", "3", "--prefs", prefs}, 60});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(second.status, ProcessResult::Status::Exited);
    EXPECT_EQ(second.exitCode, 5);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("process " + std::to_string(first)), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "") << "no spin was played";

    int status = 0;
    // With WNOHANG, 0 means the child is still running; its pid would mean it had ended.
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first game plays on";
    kill(first, SIGKILL);
    // Blocks until the killed process is gone, so the next run can't overlap it.
    waitpid(first, &status, 0);

    const ProcessResult after =
        SystemProcessLauncher().Run({{TARVO_BINARY, "--headless", "--scene", "gem_cavern", "--spins", "2",
                                      "--seed", "1", "--prefs", prefs},
                                     120});
    EXPECT_TRUE(after.Succeeded()) << after.err;
    EXPECT_NE(after.out.find("\"ended\":\"played\""), std::string::npos) << after.out;
}

}  // namespace
}  // namespace Tarvo
