/*
 * Checks that a bonus won just before the process dies is neither lost nor paid twice. A child
 * process plays on a preferences file until the chests are dealt, writes one byte to its parent
 * and sleeps until SIGKILL ends it. The parent then starts the game twice on the same file, so
 * that file is all that links the three runs. The first start must offer the chests and pay a
 * pick; the second must offer none and show the same balance.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "chest/ChestMiniGamePU.h"
#include "platform/ReportingChild.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/ScratchDir.h"
#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"
#include "slot/controls/SlotControls.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

constexpr const char* ChestScene = "gem_cavern";

// Stops whose pay lines win the row that starts the chest game, or nothing.
std::vector<int> ChestStops(const SlotController& slot, int lines) {
    const Machine& m = slot.PlayedMachine();
    const WinEvaluator eval(m);
    std::vector<int> window(eval.CellsCount());
    SpinResult r;
    for (std::size_t row = 0; row < m.payTable.size(); ++row) {
        if (row >= m.payTableEvents.size() || m.payTableEvents[row] != "chest") continue;
        const int symbol = m.payTable[row].line[0];
        for (int offset = 0; offset < 3; ++offset) {
            std::vector<int> stops;
            for (const auto& reel : m.reels) {
                const int n = static_cast<int>(reel.symbOrder.size());
                // The scan has no break, so the symbol's last position wins; a reel without it
                // keeps 0, which is why the evaluator has to confirm the stops below.
                int at = 0;
                for (int p = 0; p < n; ++p)
                    if (reel.symbOrder[p] == symbol) at = p;
                // Adding n before the second remainder keeps the stop in range, as C++ remainders
                // keep the sign: at 0, offset 2, n 10 gives -2, then 8.
                stops.push_back(((at - offset) % n + n) % n);
            }
            eval.WindowAt(stops, window);
            eval.Search(window, lines, r);
            for (const LineWin& w : r.lineWins)
                if (m.payTableEvents[m.payTableFullSource[w.row]] == "chest") return stops;
        }
    }
    return {};
}

// Windows already picked from or being destroyed don't count, so a result means a pick is still
// open.
ChestMiniGamePU* OpenChests() {
    for (auto* w : World::Current().FindObjectsOfType<ChestMiniGamePU>())
        if (!w->DestroyRequested() && !w->Chosen()) return w;
    return nullptr;
}

// The child: a spin that wins the chest game; once the chests are dealt it says so and waits for the kill.
[[noreturn]] void WinChestsAndWait(const std::string& path, int reportFd) {
    {
        SqlitePrefs store(path);
        SetPrefs(&store);
        HeadlessGame game(1.0f / 35);
        if (!SceneManager::LoadSceneNow(ChestScene).empty()) _exit(3);
        auto* slot = World::Current().FindObjectOfType<SlotController>();
        auto* ledger = World::Current().FindObjectOfType<SpinLedger>();
        // Each failed step leaves with its own exit code, which the parent can print.
        if (!slot || !ledger || !game.RunUntil([&] { return ledger->Ready(); }, 30)) _exit(4);
        const std::vector<int> stops = ChestStops(*slot, slot->controls->SelectedLinesCount());
        if (stops.empty()) _exit(5);
        slot->SetNextStops(stops);
        slot->SpinPress();
        if (!game.RunUntil([&] { return OpenChests() && !OpenChests()->Dealing() && !ledger->Open(); }, 60))
            _exit(6);
        const char ready = 1;
        if (write(reportFd, &ready, 1) != 1) _exit(7);
        // The loop never ends, so the destructors of game and store don't run and the file keeps
        // only what was written during play.
        for (;;) pause();
    }
}

struct Start {
    int coins = 0;
    bool offered = false;
    // The balance change across the pick; 0 when no chests were offered.
    int prize = 0;
};

// One start on the file: chests offered again are picked.
Start StartOn(const std::string& path) {
    SqlitePrefs store(path);
    SetPrefs(&store);
    Start s;
    {
        HeadlessGame game(1.0f / 35);
        EXPECT_EQ(SceneManager::LoadSceneNow(ChestScene), "");
        // The result is ignored because a start without chests is a valid outcome; it just uses up
        // the wait.
        game.RunUntil([] { return OpenChests() && !OpenChests()->Dealing(); }, 5);
        game.RunFrames(10);
        SlotPlayer& player = *SlotPlayer::Instance();
        // Read after the wait, so the prize leaves out anything credited during start-up.
        const int before = player.Coins();
        if (ChestMiniGamePU* chests = OpenChests()) {
            s.offered = true;
            if (auto* button = chests->chests.front()->GetComponent<Button>()) button->Press();
            game.RunFrames(60);
        }
        s.coins = player.Coins();
        s.prize = s.coins - before;
    }
    // The inner block has already destroyed the game, so nothing in it outlives the preferences it
    // used.
    SetPrefs(nullptr);
    return s;
}

// Killed with the chest game of a won spin open: the next start offers it again and the pick pays once.
TEST(ChestKill, AChestGameOpenWhenTheGameWasKilledIsOfferedAgainAndPaidOnce) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    const auto child = ReportingChild::Start([&](int out) { WinChestsAndWait(path, out); });
    ASSERT_GE(child.pid, 0);
    pollfd p{child.reports, POLLIN, 0};
    char ready = 0;
    const bool reported = poll(&p, 1, 90000) > 0 && read(child.reports, &ready, 1) == 1;
    // Kill and reap come before the assertion, so a failed report leaves no child running on the
    // file.
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.reports);
    ASSERT_TRUE(reported) << "the child never showed the chests (exit " << WEXITSTATUS(status) << ")";

    const Start first = StartOn(path);
    EXPECT_TRUE(first.offered);
    EXPECT_GT(first.prize, 0);
    const Start second = StartOn(path);
    EXPECT_FALSE(second.offered) << "paid once";
    EXPECT_EQ(second.coins, first.coins);
}

}  // namespace
}  // namespace Tarvo
