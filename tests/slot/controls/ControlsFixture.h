/*
 * Builds a complete slot control panel in a headless game, with a player, a fake machine, pay
 * lines, hold buttons and text labels wired to each other. A test calls Build once, then works the
 * panel through the public pointers and reads the results from the player, the labels or the
 * machine's press count. The pointers refer to objects in the game's world, so they must not be
 * used after the fixture is gone.
 */
#pragma once
#include <vector>

#include "input/SceneButton.h"
#include "platform/engine/HeadlessGame.h"
#include "player/SlotPlayer.h"
#include "slot/controls/HoldFeature.h"
#include "slot/controls/SlotControls.h"
#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/reels/RayCaster.h"

namespace Tarvo {

// A machine without spins: it counts presses and hands out its probes.
class FakeMachine : public SpinMachine {
public:
    int presses = 0;
    std::vector<std::vector<RayCaster*>> probes;
    void SpinPress() override { ++presses; }
    int ReelsCount() const override { return static_cast<int>(probes.size()); }
    // The index is not checked: reel must be from 0 to ReelsCount() - 1.
    std::vector<RayCaster*> ReelProbes(int reel) const override { return probes[reel]; }
};

// A panel over `lines` pay lines on a machine of `reels` reels, with a hold button per `holdButtons`,
// through its first frame.
struct ControlsFixture {
    HeadlessGame game;
    SlotPlayer* player = nullptr;
    FakeMachine* machine = nullptr;
    LinesController* lines = nullptr;
    SlotControls* controls = nullptr;
    HoldFeature* hold = nullptr;
    std::vector<SceneButton*> holdButtons;

    // A holdCount of -1 gives one button per reel, 0 leaves out the hold feature so that hold
    // stays null, and a positive number gives exactly that many, which may differ from the reels.
    void Build(int lineCount, int reels = 5, int holdCount = -1, int startCoins = 100000) {
        player = &game.Spawn<SlotPlayer>("Player", [&](SlotPlayer& p) { p.defCoinsCount = startCoins; });
        machine = &game.Spawn<FakeMachine>("Machine");
        for (int r = 0; r < reels; ++r) {
            machine->probes.emplace_back();
            for (int row = 0; row < 3; ++row) {
                GameObject& go = game.CreateObject("Probe");
                // Reels stand 2 units apart from left to right, and the three rows go down in
                // steps of 2.
                go.transform().SetPosition({r * 2.0f, row * -2.0f, 0});
                machine->probes.back().push_back(&go.AddComponent<RayCaster>());
            }
        }
        // The panel and the lines refer to each other, so both are created and linked inside one
        // batch; every reference is set by the time it ends.
        game.world().BeginBatch();
        GameObject& panel = game.CreateObject("Panel");
        controls = &panel.AddComponent<SlotControls>();
        GameObject& lc = game.CreateObject("Lines");
        lines = &lc.AddComponent<LinesController>();
        // Lines are numbered from 1, not 0.
        for (int i = 1; i <= lineCount; ++i) lines->CreateLine({}, i);
        lines->controls = controls;
        lines->slot = machine;
        controls->linesController = lines;
        controls->slot = machine;
        if (holdCount != 0) {
            GameObject& h = GameObject::Create("Hold", &panel.transform());
            hold = &h.AddComponent<HoldFeature>();
            for (int i = 0; i < (holdCount < 0 ? reels : holdCount); ++i) {
                GameObject& b = GameObject::Create("Hold " + std::to_string(i), &h.transform());
                auto& sb = b.AddComponent<SceneButton>();
                sb.canFixed = true;
                // Each button is listed twice: here for the tests to click, and in the feature
                // that reacts to it.
                holdButtons.push_back(&sb);
                hold->holdButtons.emplace_back(&sb);
            }
            controls->hold = hold;
        }
        // Takes the address of each label field so that one loop can give them all a fresh
        // TextMesh under the panel.
        for (auto* label :
             {&controls->WinAmountText, &controls->InfoText, &controls->TotalBetSumText,
              &controls->MegaJackpotAmountText, &controls->FreeSpinText, &controls->FreeSpinCountText})
            *label = &GameObject::Create("Label", &panel.transform()).AddComponent<TextMesh>();
        game.world().EndBatch();
        game.RunFrames(2);
    }

    // A click on hold button i, as a touch would leave it.
    void ClickHold(int i) {
        // No range check: i must be below holdButtons.size().
        SceneButton* b = holdButtons[i];
        if (b->Pressed)
            b->Release();
        else
            b->SetPressed();
        // Raised after the state has changed, so listeners read the new Pressed value.
        b->clickEventAction.Raise(*b);
    }
};

}  // namespace Tarvo
