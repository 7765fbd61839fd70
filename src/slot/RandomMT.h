#pragma once
#include <array>
#include <cstdint>

namespace Tarvo {

// A Mersenne Twister of the MT19937 family with the game's own seeding and range rule. Reel stops and
// saved outcomes depend on the exact sequence, so every step here is bit-for-bit fixed.
class RandomMT {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t K = 0x9908B0DFu;
    static constexpr std::uint32_t DEFAULT_SEED = 4357;

    RandomMT() { SeedMT(DEFAULT_SEED); }
    explicit RandomMT(std::uint64_t _seed) { SeedMT(_seed); }

    void SeedMT(std::uint64_t _seed);
    std::uint64_t ReloadMT();
    std::uint64_t RandomInt();  // always below 2^32

    // A value in [lo, hi] by the signed-remainder rule (slightly biased towards small values, on purpose:
    // stored behaviour depends on it). An empty range (hi < lo) gives lo, after using one value.
    int RandomRange(int lo, int hi);

    int RollDice(int face, int number_of_dice);
    int D6(int die_count) { return RollDice(6, die_count); }
    int D8(int die_count) { return RollDice(8, die_count); }
    int D10(int die_count) { return RollDice(10, die_count); }
    int D12(int die_count) { return RollDice(12, die_count); }
    int D20(int die_count) { return RollDice(20, die_count); }
    int D25(int die_count) { return RollDice(25, die_count); }
    int HeadsOrTails();  // -1, 0 or 1

    // Word 624 is written at seeding and then left alone.
    std::array<std::uint64_t, N + 1> state{};
    int next = 0;

private:
    static std::uint64_t Temper(std::uint64_t y);
};

}  // namespace Tarvo
