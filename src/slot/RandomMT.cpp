/*
 * Produces 32-bit words, held in 64-bit integers, and maps them to ranges and dice. SeedMT has to
 * fill the state before a draw, which both constructors see to; RandomInt then hands out tempered
 * words in turn and calls ReloadMT for a new block once next reaches N.
 */
#include "slot/RandomMT.h"

#include <algorithm>
#include <climits>

namespace Tarvo {

namespace {
constexpr std::uint64_t Low32 = 0xFFFFFFFFu;
constexpr std::uint64_t hiBit(std::uint64_t u) { return u & 0x80000000u; }
constexpr std::uint64_t loBit(std::uint64_t u) { return u & 1u; }
constexpr std::uint64_t loBits(std::uint64_t u) { return u & 0x7FFFFFFFu; }
constexpr std::uint64_t mixBits(std::uint64_t u, std::uint64_t v) { return hiBit(u) | loBits(v); }

constexpr std::uint64_t Twist(std::uint64_t far, std::uint64_t s0, std::uint64_t s1) {
    return far ^ (mixBits(s0, s1) >> 1) ^ (loBit(s1) ? RandomMT::K : 0u);
}

int Signed32(std::uint64_t word) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(word & Low32));
}
}  // namespace

void RandomMT::SeedMT(std::uint64_t _seed) {
    // The low bit is forced on and the multiplier is odd, so every state word is odd and never 0.
    // Seeds 4 and 5 therefore give the same sequence.
    auto x = static_cast<std::uint32_t>((_seed | 1u) & Low32);
    for (int j = N; j >= 0; --j) {
        x *= 69069u;  // wraps modulo 2^32
        state[j] = x;
    }
    next = N;
}

std::uint64_t RandomMT::ReloadMT() {
    std::uint64_t s0 = state[0];
    std::uint64_t s1 = state[1];
    int k = 0;
    for (; k < N - M; ++k) {
        state[k] = Twist(state[k + M], s0, s1);
        s0 = s1;
        s1 = state[k + 2];
    }
    for (; k < N - 1; ++k) {
        state[k] = Twist(state[k - (N - M)], s0, s1);
        s0 = s1;
        // On the last pass, k = N - 2, this reads the extra word state[N]; s1 is replaced by
        // state[0] before it is used.
        s1 = state[k + 2];
    }
    s1 = state[0];
    state[N - 1] = Twist(state[M - 1], s0, s1);
    // Word 0 is handed out here, so the next draw takes word 1.
    next = 1;
    return Temper(state[0]);
}

std::uint64_t RandomMT::RandomInt() {
    if (next >= N) return ReloadMT();
    return Temper(state[next++]);
}

std::uint64_t RandomMT::Temper(std::uint64_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

int RandomMT::RandomRange(int lo, int hi) {
    const std::int64_t v = Signed32(RandomInt());
    // Computed in 64 bits, since the full int range has 2^32 values.
    const std::int64_t d = static_cast<std::int64_t>(hi) - lo + 1;
    if (d < 1) return lo;
    const std::int64_t r = v % d;  // truncating: the sign of v
    // For 1 to 6, d is 6: a word of -8 leaves r = -2 and gives 1 + 2 = 3.
    return static_cast<int>(lo + (r < 0 ? -r : r));
}

int RandomMT::RollDice(int face, int number_of_dice) {
    std::int64_t sum = 0;
    for (int i = 0; i < number_of_dice; ++i) sum += RandomRange(1, face);
    // A sum outside int saturates instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

int RandomMT::HeadsOrTails() { return Signed32(RandomInt()) % 2; }

}  // namespace Tarvo
