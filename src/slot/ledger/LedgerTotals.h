#pragma once
#include <cstdint>

namespace Tarvo {

// Everything a machine's settled spins took and paid, kept with the balance they changed.
struct LedgerTotals {
    std::int64_t spins = 0;  // settled spins, paid and free; the last settled spin's number
    std::int64_t paidSpins = 0;
    std::int64_t freeSpins = 0;
    std::int64_t bet = 0;        // coins taken
    std::int64_t won = 0;        // line and scatter coins paid
    std::int64_t jackpot = 0;    // jackpot coins paid
    std::int64_t jackpots = 0;   // jackpots won
    std::int64_t recovered = 0;  // spins paid at a later start, after the game stopped mid-spin
    std::int64_t other = 0;      // coins moved on the machine outside its spins (level-up rewards, prizes)
};

}  // namespace Tarvo
