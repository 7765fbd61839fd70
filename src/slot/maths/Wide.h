#pragma once
#include <cstdint>
#include <limits>

namespace Tarvo {

// Sums over a whole reel cycle: 30^5 stops times a compounded multiplier overflow 64 bits.
using Wide = __int128;
// Where a saturated cycle sum sticks.
inline constexpr Wide WideTop = static_cast<Wide>(~(static_cast<unsigned __int128>(1) << 127));

// Coin, free-spin and multiplier arithmetic that sticks at the top instead of wrapping.
inline std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

inline std::int64_t SatMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    return r;
}

// A multiplier below 1 counts as 1, in the live sums and the statistics alike.
inline std::int64_t Mult(int m) { return m < 1 ? 1 : m; }

}  // namespace Tarvo
