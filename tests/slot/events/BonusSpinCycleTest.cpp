/*
 * Plays whole spins on a scripted slot machine whose winning rows start a bonus, and checks that
 * the spin cycle keeps running while the bonus is up and that the balance then includes the prize.
 * The setup writes the events into the machine's JSON, opens the world on it and wires a small
 * bonus scene to its win controller. The test presses for a chosen win, and a per-frame callback
 * watches the wheel or plays the chest window while the world settles.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chest/ChestMiniGamePU.h"
#include "platform/ui/Button.h"
#include "slot/events/SlotEventBinder.h"
#include "slot/events/SlotEvents.h"
#include "slot/spin/SpinFixture.h"
#include "slot/winshow/WinController.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

// The script machine with a bonus on three of its rows: five A on a line start the wheel, five C or three
// scatters the chest game. The scene gets the bonus entry point, its binder and a quick wheel that closes
// itself.
class BonusSpin : public ::testing::Test {
protected:
    void SetUp() override {
        std::string machine = test::ScriptMachineJson();
        // Each row is found by its exact text, so other spacing or field order in the machine JSON
        // stops the setup with the row named. The row of five A then ends in "payMult": 2,
        // "event": "wheel".
        for (const auto& [row, event] :
             {std::pair{R"("line": ["A","A","A","A","A"], "pay": 10, "payMult": 2)", "wheel"},
              std::pair{R"("line": ["C","C","C","C","C"], "freeSpins": 5, "freeSpinsMult": 2)", "chest"},
              std::pair{R"("scattersCount": 3, "pay": 2)", "chest"}}) {
            const std::size_t at = machine.find(row);
            ASSERT_NE(at, std::string::npos) << row;
            machine.insert(at + std::string(row).size(), std::string(R"(, "event": ")") + event + "\"");
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the world opens.
        std::ofstream(world.root / "machines/spin_script.json") << machine;
        ASSERT_TRUE(world.Open(20, 1));

        Json sector = {{"name", "S"}, {"components", {{{"type", "Sector"}, {"fields", {{"coins", 500}}}}}}};
        Json wheel = {{"name", "Wheel"},
                      {"components", {{{"type", "WheelController"}, {"fields", {{"mainRotTime", 1}}}}}},
                      {"children", {sector, sector, sector, sector}}};
        Json bind = [](const char* event, const char* method) {
            return Json{{"event", event}, {"calls", {{{"target", "Bonus"}, {"method", method}}}}};
        }("wheel", "SlotEvents.ShowFortuneWheel");
        Json bindChest = {{"event", "chest"},
                          {"calls", {{{"target", "Bonus"}, {"method", "SlotEvents.ShowChestMiniGame"}}}}};
        GameObject* bonus =
            Template::FromJson(
                "Bonus games",
                {{"name", "Bonus games"},
                 {"children",
                  {{{"name", "Wheel spot"},
                    {"components",
                     {{{"type", "FortuneWheelInstantiator"},
                       {"fields", {{"autoClose", true}, {"autoCloseTime", 0.5}}}}}}},
                   {{"name", "Bonus"},
                    {"components",
                     {{{"type", "SlotEvents"},
                       {"fields",
                        {{"Instantiator", "Wheel spot"}, {"chestsPrefab", "ChestMiniGameWindow"}}}}}}},
                   {{"name", "Binder"},
                    {"components",
                     {{{"type", "SlotEventBinder"}, {"fields", {{"bindings", {bind, bindChest}}}}}}}}}}})
                .Instantiate(nullptr);
        ASSERT_NE(bonus, nullptr);
        events = bonus->transform().Find("Bonus")->gameObject().GetComponent<SlotEvents>();
        events->Instantiator->fortuneWheelPrefab = Template::FromJson("Wheel", wheel);
        auto* binder = bonus->transform().Find("Binder")->gameObject().GetComponent<SlotEventBinder>();
        // The win controller and the slot live in the opened world, outside this template, so they
        // are set by hand before the next frame runs.
        binder->winController = world.game.world().Find("Win controller")->GetComponent<WinController>();
        binder->slot = world.slot;
        world.game.RunFrames(1);
    }

    test::SpinWorld world;
    SlotEvents* events = nullptr;
};

TEST_F(BonusSpin, TheSpinCycleWaitsForTheWheelAndForTheChestWindowThenGoesOn) {
    struct Case {
        const char* bonus;
        int segment;
    } cases[] = {{"wheel", test::SpinWorld::TwoLines},
                 {"chest from scatters", test::SpinWorld::Scatters},
                 {"chest from a line", test::SpinWorld::FreeSpins}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        bool shown = false, tapped = false;
        int prize = 0;
        float chosenAt = -1;
        world.eachFrame = [&] {
            auto* chests = dynamic_cast<ChestMiniGamePU*>(events->ChestWindow());
            const bool up = events->Instantiator->MiniGame() || (chests && !chests->DestroyRequested());
            if (!up) return;
            shown = true;
            // A failed ASSERT leaves only this callback; the failure is recorded and the spin
            // plays on.
            ASSERT_TRUE(world.slot->slotsRunned) << "the spin went on under a bonus";
            if (TarvoFW::WheelController* w = events->Instantiator->MiniGame()) {
                bool big = false;
                // Read on each frame where the wheel rests on a sector, so the prize is known
                // before the wheel closes itself.
                if (!w->Turning() && w->CurrSector() >= 0) prize = w->GetWin(big);
            }
            if (!chests || chests->Dealing() || !chests->IsOpenForInput()) return;
            if (!tapped) {
                tapped = true;
                chests->chests[0]->GetComponent<Button>()->Press();
                prize = chests->chests[0]->Coins;
                chosenAt = Time::time();
            } else if (Time::time() > chosenAt + 1) {
                chests->CloseWindow();
            }
        };
        const int before = world.player->Coins();
        world.Press(c.segment);
        ASSERT_TRUE(world.Settle());
        // Without these two checks a spin with no bonus would pass, as a prize of 0 also fits the
        // balance below.
        EXPECT_TRUE(shown);
        EXPECT_GT(prize, 0);
        // The stake is 20 and the wheel pays 500, so a player with 1000 coins ends at 1480 plus
        // the coins of the spin's own wins.
        EXPECT_EQ(world.player->Coins(), before - 20 + world.slot->Payout().coins + prize);
        EXPECT_FALSE(events->MiniGameStarted());
        world.controls->ResetAutoSpinsMode();
        world.game.RunFor(0.5f);
    }
}

}  // namespace
}  // namespace Tarvo
