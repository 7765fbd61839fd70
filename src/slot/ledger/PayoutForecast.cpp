/*
 * Works out a spin's whole payment before the reels turn, changing neither the player's balance
 * nor the panel's jackpots. The caller sets the public fields first, then calls Of, which returns
 * the jackpots as they stand after the spin along with the coins, free spins and level progress.
 * Each call overwrites the window and result buffers, so LastResult describes the latest spin
 * only. The evaluator is held by reference and must outlive the forecast.
 */
#include "slot/ledger/PayoutForecast.h"

#include "slot/JackPotGrowth.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Tarvo {

namespace {
int ForecastInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }
// The sum is made in 64 bits, then held between the start and the int limit: 10 plus 3 with a
// start of 20 gives 20.
int GrowJackPot(int amount, int inc, int start) {
    return std::max(start, ForecastInt(std::int64_t{amount} + inc));
}
}  // namespace

int PayoutForecast::Increase(JackPotIncType type, int value, int start) {
    int unused = 0;
    // The spin cycle adds the growth with saturation; an int beyond either end would wrap here instead.
    return static_cast<int>(
        std::clamp<std::int64_t>(JackPotGrowth::Of(type, value, start, 0, unused), INT_MIN, INT_MAX));
}

SpinOutcome PayoutForecast::Of(const SpinTicket& spin, int mini, int maxi, int mega) {
    const Machine& m = eval_.machine();
    SpinOutcome out;
    // The jackpots grow before the window is looked at, so a won one pays this spin's growth too.
    int part = jackPotPart;
    // The growth by bet is worked out once and shared by all three jackpots. It uses a local copy
    // of the carried fraction, so jackPotPart stays as the caller set it.
    const int byBet = jackPotIncType == JackPotIncType::Bet
                          ? ForecastInt(JackPotGrowth::Of(jackPotIncType, jackPotIncValue, 0, spin.bet, part))
                          : 0;
    auto inc = [&](int start) {
        return jackPotIncType == JackPotIncType::Bet ? byBet
                                                     : Increase(jackPotIncType, jackPotIncValue, start);
    };
    // A jackpot the machine does not use passes through unchanged, without even being raised to
    // its start.
    out.mini = m.useMiniJacPot ? GrowJackPot(mini, inc(miniStart), miniStart) : mini;
    out.maxi = m.useMaxiJacPot ? GrowJackPot(maxi, inc(maxiStart), maxiStart) : maxi;
    out.mega = m.useMegaJacPot ? GrowJackPot(mega, inc(megaStart), megaStart) : mega;

    eval_.WindowAt(spin.stops, window_);
    eval_.Search(window_, spin.lines, result_);

    // Points into the outcome itself, so the reset below shows in the returned amounts: a mini
    // grown from 10 to 11 pays 11 and goes back as 10.
    int* won = nullptr;
    int start = 0;
    switch (result_.jackPotType) {
        case JackPotType::Mini:
            won = &out.mini, start = miniStart;
            break;
        case JackPotType::Maxi:
            won = &out.maxi, start = maxiStart;
            break;
        case JackPotType::Mega:
            won = &out.mega, start = megaStart;
            break;
        default:
            break;
    }
    // A jackpot hit while it holds no coins is not reported as won.
    if (won && *won > 0) {
        out.jackPotType = result_.jackPotType;
        out.jackPotCoins = *won;
        *won = start;
    }

    if (!result_.HasAnyWinn()) {
        out.levelProgress = loseSpinLevelProgress;
        return out;
    }
    out.coins = ForecastInt(eval_.PaidCoins(result_, spin.lineBet));
    out.freeSpins = ForecastInt(eval_.PaidFreeSpins(result_, spin.lineBet));
    out.winLines = result_.WinLinesCount();
    // With the default 2 per line, 3 winning lines give 6, and a line bet of 5 makes it 30 where
    // the machine multiplies by it.
    float progress = winSpinLevelProgress * static_cast<float>(out.winLines);
    if (m.useLineBetProgressMultiplier) progress *= static_cast<float>(spin.lineBet);
    out.levelProgress = progress;
    return out;
}

}  // namespace Tarvo
