#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "slot/maths/CycleFigures.h"
#include "slot/maths/Machine.h"

namespace Tarvo {

// The level values a machine's scene plays with: progress per losing spin, per winning line (x the line
// bet when the machine says so), 100 progress a level, and the coins a level-up pays.
struct LevelValues {
    float loseProgress = 0;
    float winProgress = 0;
    int reward = 0;  // 0: level-ups pay nothing
};

// Everything a paid spin returns in the long run, with the free spins it brings played out, in % of what
// the spin cost (lines x line bet x the hold multiplier).
struct ReturnParts {
    std::optional<double> freeSpinsFactor;  // spins a paid spin plays, itself included; none: unbounded
    double lines = 0;                       // line and scatter coins
    std::array<double, 3> jackPotStart{};   // per jackpot (mini, maxi, mega): start amount x odds
    std::array<double, 3> jackPotGrowth{};  // per jackpot: what the spins add to it (all paid out in time)
    std::vector<std::pair<std::string, double>> bonuses;  // per bonus event: odds x mean prize
    double levels = 0;                                    // level-up rewards
    double levelsPerSpin = 0;                             // level-ups per spin played
    bool levelsExact = true;  // false: the mean progress bounds them (levels = progress / 100)

    double JackPots() const;
    double Bonuses() const;
    // none when the free spins are unbounded
    std::optional<double> Total() const;
};

class WholeReturn {
public:
    // `f` is the cycle at the lines and line bet in question (joint figures give the bonuses and exact
    // levels; without them the bonuses are left out and the levels bounded by their mean). The bonus
    // means are per event name; `holdMultiplier` prices the spin, and `freeSpins` (when given) is the
    // unheld cycle a held spin's free spins play.
    static ReturnParts Of(const Machine& m, const CycleFigures& f,
                          const std::vector<std::pair<std::string, double>>& bonusMeans,
                          const LevelValues& levels, int holdMultiplier = 1,
                          const CycleFigures* freeSpins = nullptr);

    // The spread of one paid spin's whole return with its free spins, in bets: the line coins' own, the
    // jackpots' (a pot won after a geometric wait of growth), the bonus prizes' (`bonusSquares`: each
    // event's mean squared prize, in the order of `bonusMeans` given to Of) and the level-ups', taken as
    // independent; free spins lengthen the series by its mean. An estimate; none without the joint
    // figures or with unbounded free spins.
    static std::optional<double> Spread(const Machine& m, const CycleFigures& f, const ReturnParts& parts,
                                        const std::vector<double>& bonusSquares, const LevelValues& levels);

    // Level-ups per spin when each spin adds progress x with chance p ((x, p) pairs, chances summing to
    // 1), a level is 100 and what passes it is dropped: exact over the grid the values share, else
    // (more than a few million grid points) none.
    static std::optional<double> LevelsPerSpin(const std::vector<std::pair<double, double>>& progress);
    // The chances of each spin's progress, from the cycle's hits by winning lines (a jackpot-only spin
    // counts as a losing one).
    static std::vector<std::pair<double, double>> Progress(const Machine& m, const CycleFigures& f,
                                                           const LevelValues& levels);
};

}  // namespace Tarvo
