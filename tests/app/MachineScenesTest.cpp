#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "player/SlotPlayer.h"
#include "slot/controls/SlotControls.h"
#include "slot/maths/StopsWhere.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SlotController.h"

namespace Tarvo {
namespace {

// Draws one frame and writes it: the frames between are run without drawing, which is most of the time.
void Shoot(HeadlessGame& game, SdlBackend& backend, const std::filesystem::path& file) {
    game.engine().SetBackend(&backend);
    game.RunFrames(1);
    EXPECT_TRUE(backend.SaveScreenshot(file.string()));
    game.engine().SetBackend(nullptr);
}

std::int64_t Digits(const std::string& shown) {
    std::string d;
    for (char c : shown)
        if (c >= '0' && c <= '9') d += c;
    return d.empty() ? -1 : std::stoll(d);
}

// Each shipped machine scene plays its own machine file through its panel and labels: all its lines are
// played, a winning spin on scripted stops pays what the maths says, and the win and balance labels show
// it. The pictures of every machine at rest and in the middle of its win show are written beside the
// build (screenshots/) for a person to look at.
TEST(MachineScenes, AScriptedWinPaysAndShowsWhatTheMathsSays) {
    auto backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
    ASSERT_TRUE(backend);
    const std::filesystem::path shots = std::filesystem::path(TARVO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    struct Case {
        const char* scene;
        int lines;  // what the panel plays from the start
    };
    for (Case c : {Case{"lucky_sevens", 5}, Case{"gem_cavern", 20}, Case{"cosmic_ways", 243}}) {
        SCOPED_TRACE(c.scene);
        MemoryPrefs prefs;
        SetPrefs(&prefs);
        EngineRandom random{7};
        SetRandom(&random);
        {
            HeadlessGame game(1.0f / 35);
            ASSERT_EQ(SceneManager::LoadSceneNow(c.scene), "");
            game.RunFrames(3);
            auto* slot = game.world().Find("Slot")->GetComponent<SlotController>();
            auto* controls = game.world().Find("Panel")->GetComponent<SlotControls>();
            ASSERT_TRUE(slot && controls && slot->Ready() && SlotPlayer::Instance());
            EXPECT_EQ(slot->PlayedMachine().name, c.scene);
            EXPECT_EQ(controls->SelectedLinesCount(), c.lines);

            // stops that pay coins only, below the big-win window
            const WinEvaluator eval(slot->PlayedMachine());
            std::int64_t paid = 0;
            const std::vector<int> stops = StopsWhere(eval, random, c.lines, [&](const SpinResult& r) {
                bool coinsOnly = eval.PaidFreeSpins(r, 1) == 0 && r.jackPotType == JackPotType::None;
                const Machine& m = eval.machine();
                for (const LineWin& w : r.lineWins)  // a bonus game would wait for the player
                    coinsOnly = coinsOnly && m.payTableEvents[m.payTableFullSource[w.row]].empty();
                paid = coinsOnly ? eval.PaidCoins(r, controls->LineBet()) : 0;
                return paid > 0 && paid < 500;
            });
            ASSERT_GT(paid, 0);

            game.RunFor(0.5f);
            Shoot(game, *backend, shots / (std::string(c.scene) + "-rest.png"));
            SlotPlayer& player = *SlotPlayer::Instance();
            const int before = player.Coins();
            const std::int64_t bet = controls->TotalBet();
            slot->SetNextStops(stops);
            slot->SpinPress();
            for (int i = 0; i < 35 * 30 && slot->slotsRunned; ++i) game.RunFrames(1);
            ASSERT_FALSE(slot->slotsRunned);
            EXPECT_EQ(player.Coins(), before - bet + paid);
            game.RunFor(1.2f);  // the win show under way
            Shoot(game, *backend, shots / (std::string(c.scene) + "-win.png"));
            game.RunFor(3.5f);  // the win and balance labels count for at most 3 s
            EXPECT_EQ(Digits(game.world().Find("Panel/Win")->GetComponent<TextMesh>()->text), paid);
            auto* balance = game.world().Find("HUD/Top bar/Balance plate/Balance")->GetComponent<Text>();
            EXPECT_EQ(Digits(balance->text), player.Coins());
        }
        SetRandom(nullptr);
        SetPrefs(nullptr);
    }
}

}  // namespace
}  // namespace Tarvo
