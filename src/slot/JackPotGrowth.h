#pragma once
#include <cstdint>
#include <limits>

#include "slot/JackPotIncType.h"

namespace Tarvo {

// What one spin adds to a jackpot, by the machine's growth kind; the spin cycle and the payout forecast
// both grow the jackpots through it.
class JackPotGrowth {
public:
    static constexpr int PartsPerCoin = 10000;

    // Coins added to a jackpot that starts at `start`, for a spin that took `bet` coins. `part` is the
    // fraction of a coin carried between spins by the Bet kind (0 to PartsPerCoin - 1), updated here.
    static std::int64_t Of(JackPotIncType type, int value, int start, std::int64_t bet, int& part) {
        if (type == JackPotIncType::Const) return value;
        if (type == JackPotIncType::Percent) {
            const float v = static_cast<float>(start) * static_cast<float>(value) / 100.0f;
            return v >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                            : static_cast<std::int64_t>(v);
        }
        if (bet <= 0 || value <= 0) return 0;
        const __int128 parts = static_cast<__int128>(bet) * value + (part > 0 ? part : 0);
        part = static_cast<int>(parts % PartsPerCoin);
        const __int128 coins = parts / PartsPerCoin;
        return coins > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<std::int64_t>(coins);
    }
};

}  // namespace Tarvo
