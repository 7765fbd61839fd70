#pragma once
#include <vector>

#include "slot/JackPotIncType.h"
#include "slot/ledger/SpinOutcome.h"
#include "slot/maths/SpinResult.h"
#include "slot/maths/WinEvaluator.h"
#include "slot/spin/SpinTicket.h"

namespace Tarvo {

// What a spin pays, from its stops alone, by the spin cycle's rules: the jackpots grow, the window is
// searched on the lines played, coins and free spins are multiplied (by the line bet where the machine
// says so), a won jackpot with coins in it pays and returns to its start, and the level moves on by the
// win or the loss. Amounts are worked out in 64 bits and stop at the int range.
class PayoutForecast {
public:
    explicit PayoutForecast(const WinEvaluator& eval)
        : jackPotIncType(eval.machine().jackPotIncType),
          jackPotIncValue(eval.machine().jackPotIncValue),
          eval_(eval),
          window_(eval.CellsCount()) {}

    // The slot controller's designer values that the machine file does not hold.
    float loseSpinLevelProgress = 0.5f;
    float winSpinLevelProgress = 2;
    JackPotIncType jackPotIncType;  // the machine's, unless the controller plays others
    int jackPotIncValue;
    int jackPotPart = 0;  // the panel's carried fraction before the spin (the Bet kind)
    // The control panel's jackpot starts (what a won jackpot returns to).
    int miniStart = 10, maxiStart = 20, megaStart = 1000;

    // `mini`, `maxi`, `mega`: the jackpots before the spin.
    SpinOutcome Of(const SpinTicket& spin, int mini, int maxi, int mega);

    // What one spin adds to a jackpot that starts at `start` (the Const and Percent kinds).
    static int Increase(JackPotIncType type, int value, int start);

    const SpinResult& LastResult() const { return result_; }

private:
    const WinEvaluator& eval_;
    std::vector<int> window_;
    SpinResult result_;
};

}  // namespace Tarvo
