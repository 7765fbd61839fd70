#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "platform/ReportingChild.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "slot/ledger/HeadlessPlayer.h"
#include "slot/ledger/SpinLedger.h"

namespace Tarvo {
namespace {

constexpr const char* KillScene = "gem_cavern";  // free spins, three jackpots, holds

// The child: a headless player on the real store, reporting the number of every spin it settles, until it
// is killed (or has played `spins`).
[[noreturn]] void PlayUntilKilled(const std::string& path, int reportFd, std::uint64_t seed, int spins) {
    if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
    {
        SqlitePrefs store(path);
        SetPrefs(&store);
        HeadlessPlayer::Run run;
        run.scene = KillScene;
        run.spins = spins;
        run.seed = seed;
        run.settled = [reportFd](const SpinRecord& r) {
            const std::int64_t n = r.number;
            if (write(reportFd, &n, sizeof n) != sizeof n) _exit(2);
        };
        HeadlessPlayer::Play(run);
        SetPrefs(nullptr);
    }
    _exit(0);
}

// Reads what the child reported until `atLeast` spins came in (false when it fell silent), then what is left.
bool DrainReports(int fd, int& seen, int atLeast) {
    std::int64_t n;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, seen < atLeast ? 20000 : 0) <= 0) return seen >= atLeast;
        if (read(fd, &n, sizeof n) != sizeof n) return seen >= atLeast;
        ++seen;
    }
}

// What the store holds for the machine, read as the next start will read it.
struct Books {
    int coins = 0;
    LedgerTotals totals;
    std::optional<SpinRecord> last;
    int jackpots[3] = {0, 0, 0};

    static Books Read(const std::string& path) {
        SqlitePrefs store(path);
        SetPrefs(&store);
        Books b;
        b.coins = Prefs().GetInt("tv_slot_coins", 100000);
        b.totals = SpinLedger::Totals(KillScene);
        b.last = SpinLedger::LastSpin(KillScene);
        const char* keys[] = {"_tv_slot_minijackpot", "_tv_slot_maxijackpot", "_tv_slot_megajackpot"};
        for (int k = 0; k < 3; ++k) b.jackpots[k] = Prefs().GetInt(std::string(KillScene) + keys[k], 0);
        SetPrefs(nullptr);
        return b;
    }
    bool Pending() const { return last && !last->settled; }
    // The balance the machine's books explain, from where they opened: a pending spin's bet is taken.
    std::int64_t Explained(std::int64_t opening) const {
        return opening - totals.bet - (Pending() ? last->spin.bet : 0) + totals.won + totals.jackpot +
               totals.other;
    }
};

void RunPlayer(const std::string& path, std::uint64_t seed, int spins, int killAfterSpins,
               int killAfterMicros, int& seen) {
    const auto player = ReportingChild::Start([&](int out) { PlayUntilKilled(path, out, seed, spins); });
    ASSERT_GE(player.pid, 0);
    const pid_t child = player.pid;
    seen = 0;
    if (killAfterSpins >= 0) {
        const bool alive = DrainReports(player.reports, seen, killAfterSpins);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros));
        kill(child, SIGKILL);
        EXPECT_TRUE(alive) << "the player stopped reporting";
    }
    int status = 0;
    waitpid(child, &status, 0);
    DrainReports(player.reports, seen, 0);
    close(player.reports);
    if (killAfterSpins < 0) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// Killed at random moments (starting, paying a spin found pending, turning the reels, paying, showing),
// and started again each time: the store always holds a balance its books explain, every pending spin is
// paid once at the next start, and no jackpot goes back to its start without a win on the books.
TEST(SpinLedgerKill, KilledAtRandomMomentsNoCoinIsLostOrMadeAndEveryPendingSpinIsPaidOnce) {
    {  // the machine's pictures are made once here, as a player's device keeps them, not in every child
        MemoryPrefs warm;
        SetPrefs(&warm);
        HeadlessPlayer::Run run;
        run.scene = KillScene;
        run.spins = 1;
        HeadlessPlayer::Play(run);
        SetPrefs(nullptr);
    }
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    int seen = 0;
    RunPlayer(path, 1, 20, -1, 0, seen);
    ASSERT_EQ(seen, 20);
    Books prev = Books::Read(path);
    const std::int64_t opening = prev.coins - prev.Explained(0);

    std::mt19937 rng(std::random_device{}());
    int pendingSeen = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int spins = std::uniform_int_distribution<int>(0, 3)(rng);
        const int micros = std::uniform_int_distribution<int>(0, 6000)(rng);
        RunPlayer(path, 100 + round, 1'000'000, spins, micros, seen);
        const Books now = Books::Read(path);

        EXPECT_EQ(now.coins, now.Explained(opening)) << "no coin lost or made";
        const LedgerTotals& t = now.totals;
        EXPECT_EQ(t.spins, t.paidSpins + t.freeSpins);
        ASSERT_TRUE(now.last);
        EXPECT_EQ(now.last->number, t.spins + (now.Pending() ? 1 : 0));
        EXPECT_GE(t.spins, prev.totals.spins);
        if (prev.Pending()) {
            const bool stillThere = now.Pending() && now.last->number == prev.last->number;
            EXPECT_EQ(t.recovered, prev.totals.recovered + (stillThere ? 0 : 1))
                << "paid once, at the next start";
            if (!stillThere) {
                EXPECT_GE(t.spins, prev.last->number);
            }
        } else {
            EXPECT_EQ(t.recovered, prev.totals.recovered);
        }
        if (t.jackpots == prev.totals.jackpots) {
            for (int k = 0; k < 3; ++k)
                EXPECT_GE(now.jackpots[k], prev.jackpots[k]) << "a jackpot reset unpaid";
        }
        pendingSeen += now.Pending() ? 1 : 0;
        prev = now;
    }
    // The last start pays what is pending and plays on; the books still agree.
    RunPlayer(path, 7, 3, -1, 0, seen);
    const Books last = Books::Read(path);
    EXPECT_FALSE(last.Pending());
    EXPECT_EQ(last.coins, last.Explained(opening));
    EXPECT_EQ(last.totals.recovered, prev.totals.recovered + (prev.Pending() ? 1 : 0));
    EXPECT_GT(pendingSeen, 20) << "the kills should often land mid-spin";
}

}  // namespace
}  // namespace Tarvo
