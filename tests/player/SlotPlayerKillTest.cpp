#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/ReportingChild.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "player/SlotPlayer.h"

namespace Tarvo {
namespace {

constexpr int Step = 7;

// The child: an account on the real store crediting coins until it is killed, reporting each balance
// once AddCoins has returned (the store commits before it returns).
[[noreturn]] void CreditForever(const std::string& path, int reportFd) {
    SqlitePrefs store(path);
    SetPrefs(&store);
    {
        HeadlessGame game;
        auto& player = game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.saveData = true; });
        game.RunFrames(1);
        const std::int32_t start = player.Coins();
        if (write(reportFd, &start, sizeof start) != sizeof start) _exit(2);
        for (int i = 0; i < 1'000'000; ++i) {
            player.AddCoins(Step);
            const std::int32_t now = player.Coins();
            if (write(reportFd, &now, sizeof now) != sizeof now) _exit(2);
        }
    }
    _exit(0);
}

// Reads every balance the child reported; false when it fell silent for too long.
bool Drain(int fd, std::vector<std::int32_t>& seen, std::size_t atLeast) {
    std::int32_t v;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        const int waitMs = seen.size() < atLeast ? 10000 : 0;
        if (poll(&p, 1, waitMs) <= 0) return seen.size() >= atLeast;
        const auto n = read(fd, &v, sizeof v);
        if (n != sizeof v) return seen.size() >= atLeast;
        seen.push_back(v);
    }
}

TEST(SlotPlayerKill, KilledWhileCreditingReopensWithACommittedBalance) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    std::mt19937 rng(std::random_device{}());
    std::int32_t expectedStart = 100000;
    for (int round = 0; round < 3; ++round) {
        const auto writer = ReportingChild::Start([&](int out) { CreditForever(path, out); });
        ASSERT_GE(writer.pid, 0);
        const pid_t child = writer.pid;
        std::vector<std::int32_t> seen;
        const bool alive =
            Drain(writer.reports, seen, 1 + std::uniform_int_distribution<std::size_t>(20, 400)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Drain(writer.reports, seen, 0);
        close(writer.reports);
        ASSERT_TRUE(alive) << "the child stopped reporting";
        ASSERT_EQ(seen.front(), expectedStart) << "round " << round << " did not load the last balance";

        // The balance on disk is the last one reported, or the one committed just before the kill.
        SqlitePrefs reopened(path);
        const int stored = reopened.GetInt("tv_slot_coins", -1);
        const int last = seen.back();
        EXPECT_TRUE(stored == last || stored == last + Step)
            << "stored " << stored << ", last reported " << last;
        expectedStart = stored;
    }
}

}  // namespace
}  // namespace Tarvo
