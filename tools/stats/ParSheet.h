#pragma once
#include <optional>
#include <ostream>
#include <string>

#include <vector>

#include "BonusPrizes.h"
#include "SceneValues.h"
#include "slot/maths/CycleFigures.h"
#include "slot/maths/LiveSampler.h"
#include "slot/maths/Machine.h"
#include "slot/maths/WholeReturn.h"

namespace Tarvo {

// The whole return at one choice of lines and line bet.
struct BetReturn {
    int lines = 0, lineBet = 1;
    ReturnParts parts;
    std::optional<double> spread;  // of a paid spin's whole return, in bets (an estimate)
    bool walked = true;            // false: its walk was cut off, so bonuses and exact levels are left out
};

// The best hold of a number of reels: which reels at which stops, and what it returns per bet.
struct HoldRow {
    int held = 0;
    int multiplier = 1;
    std::vector<int> reels, stops;
    std::vector<double> bestPercent;  // per entry of the bets (the default bet alone without --bets)
    std::vector<double> meanPercent;  // over every held position, likewise
    std::uint64_t positions = 0;
};

// What the sheet adds to the cycle: the scene's values, the whole return at the sheet's bet, and with
// --bets the return at every reachable bet and the hold table.
struct WholeSheet {
    SceneValues scene;
    ReturnParts parts;
    std::optional<double> spread;
    std::vector<BetReturn> bets;
    std::vector<HoldRow> holds;
};

// A machine's par sheet: the designer reports, then the exact cycle and a sampling run beside it.
class ParSheet {
public:
    static void Text(std::ostream& out, Machine& machine, const CycleFigures& f, const SampleRun* sample,
                     const std::vector<BonusPrize>& bonuses = {}, const WholeSheet* whole = nullptr);
    static std::string Json(const Machine& machine, const CycleFigures& f, const SampleRun* sample,
                            const std::vector<BonusPrize>& bonuses = {}, const WholeSheet* whole = nullptr);

    // What a bonus adds to the return of a paid spin, in % of the total bet: the chance that a spin
    // starts it (at least once: a second start in one spin replaces the first) times its mean prize.
    static double BonusPercent(const CycleFigures& f, const BonusPrize& bonus);

    // Digits in groups of three, as the game shows coins: "1 234 567".
    static std::string Grouped(Wide v);

    // "1 in 1 234.5", or "never" when it cannot happen.
    static std::string Odds(std::optional<double> oneIn);
};

}  // namespace Tarvo
