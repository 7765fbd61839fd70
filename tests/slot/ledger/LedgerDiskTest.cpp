/*
 * Plays a headless game on a real SQLite save file and puts a limit on file size in force for the
 * second of three spin presses. That press has to leave reels, coins and free spins as they were
 * and show a message; the third, with the limit gone, has to play. The game lives inside the scope
 * of the store it saves to, and the file is opened anew at the end to check what reached the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/Random.h"
#include "platform/system/ScratchDir.h"
#include "player/SlotPlayer.h"
#include "screens/WarningMessController.h"
#include "slot/controls/SlotControls.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/maths/StopsWhere.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

// The files of this process may grow no further than they are now (the save file's disk is full), until
// the end of the scope. The signal a write past the limit raises is ignored, as the write's error is what
// the store sees.
class FullDisk {
public:
    explicit FullDisk(const std::string& dir) {
        getrlimit(RLIMIT_FSIZE, &old_);
        std::uintmax_t largest = 0;
        // One limit holds for every file the process writes, so it takes the largest size found: a
        // lower one would also refuse rewrites of pages the save file already has.
        for (const auto& e : fs::directory_iterator(dir))
            largest = std::max(largest, fs::file_size(e.path()));
        // Done before the limit is lowered, since the signal's default action ends the process.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = old_;
        // Only the soft limit drops; the hard one stays, which lets the destructor raise it again
        // without privileges.
        full.rlim_cur = static_cast<rlim_t>(largest);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // The limit goes first, then the handler, so that no write meets the limit with the default
    // action back in force.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

std::string ShownMessages() {
    std::string all;
    for (auto* m : World::Current().FindObjectsOfType<WarningMessController>()) all += m->Message() + "\n";
    return all;
}

// A machine on a real save file whose disk fills up between two spins.
TEST(LedgerDisk, TheFirstSpinAFullDiskCannotStoreIsRefusedOnScreenAndNothingIsLost) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    EngineRandom random(7);
    SetRandom(&random);
    int storedCoins = 0;
    {
        SqlitePrefs store(path);
        SetPrefs(&store);
        {
            HeadlessGame game(1.0f / 35);
            ASSERT_EQ(SceneManager::LoadSceneNow("gem_cavern"), "");
            game.RunFrames(3);
            auto* slot = World::Current().FindObjectOfType<SlotController>();
            auto* ledger = World::Current().FindObjectOfType<SpinLedger>();
            ASSERT_TRUE(slot && ledger);
            ASSERT_TRUE(game.RunUntil([&] { return ledger->Ready(); }, 30));
            SlotPlayer& player = *SlotPlayer::Instance();
            const std::vector<int> loss =
                LosingStops(WinEvaluator(slot->PlayedMachine()), slot->controls->SelectedLinesCount());
            slot->SetNextStops(loss);
            slot->SpinPress();
            // Reels at rest and no spin open in the ledger: the first spin is settled, so its
            // balance can serve as the baseline.
            ASSERT_TRUE(game.RunUntil([&] { return !slot->slotsRunned && !ledger->Open(); }, 20));
            game.RunFrames(2);
            storedCoins = player.Coins();
            const int freeSpins = slot->controls->FreeSpins();
            {
                FullDisk full(dir.Path());
                slot->SpinPress();
                game.RunFrames(2);
                EXPECT_FALSE(slot->slotsRunned) << "the reels do not turn";
                EXPECT_EQ(player.Coins(), storedCoins) << "nothing is taken";
                EXPECT_EQ(slot->controls->FreeSpins(), freeSpins);
                EXPECT_NE(ShownMessages().find("This spin cannot be stored"), std::string::npos)
                    << ShownMessages();
                EXPECT_EQ(ledger->Problem().empty(), false);
            }
            // room again: the next press plays
            game.RunFrames(40);
            slot->SetNextStops(loss);
            slot->SpinPress();
            game.RunFrames(2);
            EXPECT_TRUE(slot->slotsRunned || ledger->Open());
            ASSERT_TRUE(game.RunUntil([&] { return !slot->slotsRunned && !ledger->Open(); }, 20));
            storedCoins = player.Coins();
            game.RunFrames(2);
        }
        SetPrefs(nullptr);
    }
    SetRandom(nullptr);
    // The first store is closed by now, so these values come from the file and not from its
    // memory.
    SqlitePrefs again(path);
    EXPECT_EQ(again.GetInt("tv_slot_coins", -1), storedCoins);
    const auto last = LedgerText::ReadRecord(again.GetString(SpinLedger::SpinKey("gem_cavern")));
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->settled);
    // The first spin had number 1 and the refused press used none up, so the spin after it is 2.
    EXPECT_EQ(last->number, 2);
}

}  // namespace
}  // namespace Tarvo
