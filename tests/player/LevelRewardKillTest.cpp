#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/ReportingChild.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/system/Format.h"
#include "platform/system/ScratchDir.h"
#include "player/SlotPlayer.h"
#include "screens/WarningMessController.h"
#include "slot/controls/SlotControls.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/maths/StopsWhere.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

constexpr const char* RewardScene = "gem_cavern";

// The congratulation window that offers `reward`, if one is open.
WarningMessController* RewardWindow(int reward) {
    for (auto* m : World::Current().FindObjectsOfType<WarningMessController>())
        if (m->Caption() == Format::Coins(reward) && m->Shows(MessageAnswer::Yes) && !m->DestroyRequested())
            return m;
    return nullptr;
}

// The child: a spin whose payment gains a level; once the congratulation shows, it says so and waits for
// the kill.
[[noreturn]] void LevelUpAndWait(const std::string& path, int reportFd) {
    {
        SqlitePrefs store(path);
        SetPrefs(&store);
        HeadlessGame game(1.0f / 35);
        if (!SceneManager::LoadSceneNow(RewardScene).empty()) _exit(3);
        auto* slot = World::Current().FindObjectOfType<SlotController>();
        auto* ledger = World::Current().FindObjectOfType<SpinLedger>();
        if (!slot || !ledger || !game.RunUntil([&] { return ledger->Ready(); }, 30)) _exit(4);
        SlotPlayer& player = *SlotPlayer::Instance();
        player.SetLevelProgress(99.99f);
        game.RunFrames(1);
        slot->SetNextStops(
            LosingStops(WinEvaluator(slot->PlayedMachine()), slot->controls->SelectedLinesCount()));
        slot->SpinPress();
        if (!game.RunUntil([&] { return RewardWindow(player.levelUpReward) && !ledger->Open(); }, 30))
            _exit(5);
        const char ready = 1;
        if (write(reportFd, &ready, 1) != 1) _exit(6);
        for (;;) pause();
    }
}

struct Restarted {
    int coins = 0, level = 0, due = 0;
    bool offered = false;
};

// One start on the file: the reward offered again is answered yes when `answer` says so.
Restarted Start(const std::string& path, bool answer) {
    SqlitePrefs store(path);
    SetPrefs(&store);
    Restarted r;
    {
        HeadlessGame game(1.0f / 35);
        EXPECT_EQ(SceneManager::LoadSceneNow(RewardScene), "");
        game.RunFrames(60);
        SlotPlayer& player = *SlotPlayer::Instance();
        WarningMessController* window = RewardWindow(player.levelUpReward);
        r.offered = window != nullptr;
        if (window && answer) {
            window->Yes_Click();
            game.RunFrames(60);
        }
        r.coins = player.Coins();
        r.level = player.Level();
        r.due = player.LevelRewardDue();
    }
    SetPrefs(nullptr);
    return r;
}

// Killed with the level-up congratulation open: the next start offers the reward again, a yes pays it,
// and the start after that offers nothing more.
TEST(LevelRewardKill, ARewardOfferedWhenTheGameWasKilledIsOfferedAgainAndPaidOnce) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    const auto child = ReportingChild::Start([&](int out) { LevelUpAndWait(path, out); });
    ASSERT_GE(child.pid, 0);
    pollfd p{child.reports, POLLIN, 0};
    char ready = 0;
    const bool reported = poll(&p, 1, 60000) > 0 && read(child.reports, &ready, 1) == 1;
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.reports);
    ASSERT_TRUE(reported) << "the child never showed the congratulation";
    ASSERT_TRUE(WIFSIGNALED(status));

    const Restarted first = Start(path, true);
    EXPECT_TRUE(first.offered);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.due, 0);
    const Restarted second = Start(path, true);
    EXPECT_FALSE(second.offered) << "paid once";
    EXPECT_EQ(second.coins, first.coins);
    EXPECT_EQ(second.level, 1);
    // 100 000 less one bet of the losing spin, plus the reward
    SqlitePrefs store(path);
    EXPECT_EQ(store.GetInt("tv_slot_coins", -1), first.coins);
}

}  // namespace
}  // namespace Tarvo
