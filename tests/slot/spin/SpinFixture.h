#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "input/SceneButton.h"
#include "platform/engine/Assets.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "player/SlotPlayer.h"
#include "slot/controls/HoldFeature.h"
#include "slot/controls/SlotControls.h"
#include "slot/spin/SlotController.h"
#include "slot/spin/SpinCheck.h"

namespace Tarvo::test {

// Every reel stop lands on the same strip index; float draws give their lowest value.
class FixedStops final : public IRandom {
public:
    int stop = 0;
    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive <= minInclusive ? minInclusive : std::clamp(stop, minInclusive, maxExclusive - 1);
    }
    float Range(float minInclusive, float) override { return minInclusive; }
};

// A 5 x 3 machine made to script windows: every reel's strip is a run of three-stop segments, and a spin
// stopped at 3 x k shows segment k (bottom, middle, top row). The lines are the spin scene's twenty.
//   0 "two lines"  middle A A A A A (10, x2), top B B B B B (5, x3)
//   1 "free spins" middle C C C C C (5 free spins, x2)
//   2 "loss"       nothing
//   3 "scatters"   three D in the middle of reels 1-3 (2 coins)
//   4 "jackpot"    seven J (the mini needs 7) and middle A A A A A
//   5 "huge"       middle E E E E E (2e9 coins x2, 2e9 free spins x2)
inline const char* ScriptMachineJson() {
    return R"({
  "slotIcons": [{"name": "A", "iconSprite": "diamond"}, {"name": "B", "iconSprite": "ruby"},
                {"name": "C", "iconSprite": "emerald"}, {"name": "D", "iconSprite": "scatter"},
                {"name": "J", "iconSprite": "coin_gold"}, {"name": "X", "iconSprite": "sapphire"},
                {"name": "Y", "iconSprite": "amethyst"}, {"name": "E", "iconSprite": "star_gold"}],
  "reels": [
    {"symbOrder": ["X","A","B", "X","C","Y", "X","Y","X", "X","D","Y", "J","A","J", "X","E","Y"]},
    {"symbOrder": ["X","A","B", "X","C","Y", "X","Y","X", "X","D","Y", "J","A","J", "X","E","Y"]},
    {"symbOrder": ["X","A","B", "X","C","Y", "X","Y","X", "X","D","Y", "X","A","J", "X","E","Y"]},
    {"symbOrder": ["X","A","B", "X","C","Y", "X","Y","X", "Y","X","Y", "X","A","J", "X","E","Y"]},
    {"symbOrder": ["X","A","B", "X","C","Y", "X","Y","X", "Y","X","Y", "X","A","J", "X","E","Y"]}
  ],
  "payTable": [
    {"line": ["A","A","A","A","A"], "pay": 10, "payMult": 2},
    {"line": ["B","B","B","B","B"], "pay": 5, "payMult": 3},
    {"line": ["C","C","C","C","C"], "freeSpins": 5, "freeSpinsMult": 2},
    {"line": ["E","E","E","E","E"], "pay": 2000000000, "payMult": 2, "freeSpins": 2000000000, "freeSpinsMult": 2}
  ],
  "scatterPayTable": [{"scattersCount": 3, "pay": 2}],
  "useScatter": true, "scatter_id": "D",
  "jp_symbol_id": "J", "useMiniJacPot": true, "miniJackPotCount": 7, "miniStart": 10,
  "payLines": [[1,1,1,1,1],[0,0,0,0,0],[2,2,2,2,2],[0,1,2,1,0],[2,1,0,1,2],[0,0,1,2,2],[2,2,1,0,0],
               [1,0,1,2,1],[1,2,1,0,1],[0,1,0,1,0],[2,1,2,1,2],[1,1,0,1,1],[1,1,2,1,1],[0,1,1,1,0],
               [2,1,1,1,2],[1,0,0,0,1],[1,2,2,2,1],[0,2,0,2,0],[2,0,2,0,2],[1,0,2,0,1]]
})";
}

// The spin check scene playing the script machine, headless at the slot scenes' 35 frames a second.
// The machine file and a copy of the scene naming it live in a folder searched before the game's own.
struct SpinWorld {
    enum Segment { TwoLines = 0, FreeSpins = 1, Loss = 2, Scatters = 3, JackPot = 4, Huge = 5 };

    HeadlessGame game{1.0f / 35};
    FixedStops random;
    std::filesystem::path root;
    std::vector<std::string> oldRoots;
    SlotController* slot = nullptr;
    SlotControls* controls = nullptr;
    SlotPlayer* player = nullptr;
    std::function<void()> eachFrame;  // looks in between the frames of a settling spin

    SpinWorld() {
        random.stop = 3 * Loss;
        SetRandom(&random);
        oldRoots = Assets::Roots();
        root = std::filesystem::temp_directory_path() / ("tarvo-spin-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "machines");
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "machines/spin_script.json") << ScriptMachineJson();
        std::string scene;
        Assets::ReadText("scenes/spin.json", scene);
        const std::string from = "\"machineFile\": \"gem_cavern\"";
        scene.replace(scene.find(from), from.size(), "\"machineFile\": \"spin_script\"");
        std::ofstream(root / "scenes/spin_script.json") << scene;
        auto roots = oldRoots;
        roots.insert(roots.begin(), root.string());
        Assets::SetRoots(roots);
    }
    ~SpinWorld() {
        SetRandom(nullptr);
        Assets::SetRoots(oldRoots);
        std::filesystem::remove_all(root);
    }

    // Loads the scene and plays `lines` lines at `lineBet`; free spins are pressed for, not played alone.
    bool Open(int lines, int lineBet) {
        if (!SceneManager::LoadSceneNow("spin_script").empty()) return false;
        auto* check = game.world().Find("Check")->GetComponent<SpinCheck>();
        check->pressAt = -1;  // the tests press and choose the lines
        check->allLines = false;
        game.RunFrames(3);
        slot = game.world().Find("Machine")->GetComponent<SlotController>();
        controls = game.world().Find("Panel")->GetComponent<SlotControls>();
        player = SlotPlayer::Instance();
        if (!slot || !controls || !player || !slot->Ready() || !controls->Ready()) return false;
        controls->autoPlayFreeSpins = false;
        controls->SetSelectedLinesCount(lines, false);
        controls->SetLineBet(lineBet);
        return true;
    }
    // Runs until the spin routine (and whatever it chained) has ended; whether it did in 2 minutes.
    bool Settle() {
        for (int i = 0; i < 35 * 120; ++i) {
            if (!slot->SpinRoutineRunning() && !slot->slotsRunned) return true;
            game.RunFrames(1);
            if (eachFrame) eachFrame();
        }
        return false;
    }
    void Press(int segment) {
        slot->SetNextStops(std::vector<int>(5, 3 * segment));
        slot->SpinPress();
    }
    void Hold(int reel) {
        auto* b =
            game.world().Find("Panel/Hold/Hold " + std::to_string(reel + 1))->GetComponent<SceneButton>();
        b->SetPressed();
        b->clickEventAction.Raise(*b);
    }
    HoldFeature* HoldButtons() { return controls->hold.get(); }
};

}  // namespace Tarvo::test
