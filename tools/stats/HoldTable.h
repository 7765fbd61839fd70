#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ParSheet.h"
#include "SceneValues.h"
#include "slot/maths/ExactCycle.h"

namespace Tarvo {

// The hold table: for each number of held reels up to the scene's maxHold, every choice of reels and of
// the windows they show, priced at the bet x the hold multiplier and counted as the whole return counts
// (the free spins a held spin brings turn every reel). Stops that show the same window are one choice.
class HoldTable {
public:
    // `bets`: (lines, line bet) pairs; `unheld(lines, lineBet)` the cycle without holds at that bet.
    static std::vector<HoldRow> Build(const Machine& m, const ExactCycle& cycle, const SceneValues& scene,
                                      const std::vector<std::pair<std::string, double>>& bonusMeans,
                                      const std::vector<std::pair<int, int>>& bets,
                                      const std::function<const CycleFigures&(int, int)>& unheld);

    // How long Build should take with `linesCounts` distinct lines counts among the bets, from a few held
    // choices walked and timed (an estimate), and how many held walks it makes.
    struct Cost {
        double seconds = 0;
        std::uint64_t walks = 0;
        std::uint64_t choices = 0;  // in one table (Build lists them all)
    };
    // Past this many choices a table is not built: every choice and its figures are kept in memory.
    static constexpr std::uint64_t MaxChoices = 1'000'000;
    static Cost Estimate(const Machine& m, const ExactCycle& cycle, const SceneValues& scene,
                         int linesCounts);
};

}  // namespace Tarvo
