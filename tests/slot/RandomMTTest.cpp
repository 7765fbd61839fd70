#include "slot/RandomMT.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace Tarvo {
namespace {

TEST(RandomMT, SeedingFillsFromTheLastWordDown) {
    RandomMT mt;
    mt.SeedMT(4357);
    EXPECT_EQ(mt.state[624], 300933633u);
    EXPECT_EQ(mt.state[623], 1838352333u);
    EXPECT_EQ(mt.state[0], 963726273u);
    EXPECT_EQ(mt.next, RandomMT::N);
}

TEST(RandomMT, DefaultSequenceAndItsRanges) {
    const std::uint64_t values[] = {4154871527u, 1962922533u, 3656112118u,
                                    3061139850u, 1262607784u, 3959911675u};
    const int ranges[] = {9, 3, 8, 6, 4, 1};
    RandomMT a, b;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a.RandomInt(), values[i]) << i;
        EXPECT_EQ(b.RandomRange(0, 9), ranges[i]) << i;
    }
    RandomMT seeded(RandomMT::DEFAULT_SEED);
    EXPECT_EQ(seeded.RandomInt(), values[0]);
}

// Every twist after the first must follow the MT19937 recurrence: the library's own generator, loaded
// with the same 624 words, has to agree draw for draw across several reloads.
TEST(RandomMT, TwistsMatchTheReferenceRecurrence) {
    RandomMT mt(20240611u);
    std::stringstream words;
    for (int i = 0; i < RandomMT::N; ++i) words << mt.state[i] << ' ';
    std::mt19937 reference;
    words >> reference;
    for (int i = 0; i < 3 * RandomMT::N + 5; ++i) {
        const auto v = mt.RandomInt();
        ASSERT_LT(v, 1ull << 32);
        ASSERT_EQ(v, reference()) << "draw " << i;
        if (i == RandomMT::N - 1) {
            EXPECT_EQ(mt.next, RandomMT::N);
        }
        if (i == RandomMT::N) {
            EXPECT_EQ(mt.next, 1);  // the 625th draw twisted again
        }
    }
}

// The inverse of the output transform, so a test can place a chosen output in the state.
std::uint32_t Untemper(std::uint32_t y) {
    y ^= y >> 18;
    y ^= (y << 15) & 0xEFC60000u;
    std::uint32_t x = y;
    for (int i = 0; i < 5; ++i) x = y ^ ((x << 7) & 0x9D2C5680u);
    y = x;
    x = y;
    for (int i = 0; i < 3; ++i) x = y ^ (x >> 11);
    return x;
}

int RangeOfOutput(std::int32_t output, int lo, int hi) {
    RandomMT mt;
    mt.next = 5;
    mt.state[5] = Untemper(static_cast<std::uint32_t>(output));
    return mt.RandomRange(lo, hi);
}

TEST(RandomMT, RangeUsesTheSignedRemainder) {
    struct {
        std::int32_t output;
        int lo, hi, expected;
    } cases[] = {
        {-7, 0, 2, 1},                      // remainder -1
        {7, 0, 2, 1},                       //
        {-9, 10, 12, 10},                   // remainder 0
        {INT32_MIN, 0, 9, 8},               // |-2147483648 rem 10| = 8
        {INT32_MIN, -5, 2147483, 2142132},  // a wide range
        {123, 5, 5, 5},                     // single value
    };
    for (const auto& k : cases) {
        EXPECT_EQ(RangeOfOutput(k.output, k.lo, k.hi), k.expected)
            << k.output << " in " << k.lo << ".." << k.hi;
    }
    RandomMT mt;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(mt.RandomRange(5, 5), 5);
}

TEST(RandomMT, EmptyRangeGivesItsLowEndAndStillUsesOneValue) {
    RandomMT a, b;
    EXPECT_EQ(a.RandomRange(0, -1), 0);
    EXPECT_EQ(a.RandomRange(7, 3), 7);
    b.RandomInt();
    b.RandomInt();
    EXPECT_EQ(a.RandomInt(), b.RandomInt());
}

TEST(RandomMT, DiceAndCoin) {
    RandomMT mt;
    EXPECT_EQ(mt.D6(0), 0);
    EXPECT_EQ(mt.RollDice(6, -3), 0);
    for (int i = 0; i < 200; ++i) {
        const int three = mt.D6(3);
        ASSERT_GE(three, 3);
        ASSERT_LE(three, 18);
        const int d25 = mt.D25(1);
        ASSERT_GE(d25, 1);
        ASSERT_LE(d25, 25);
    }
    // The coin is a signed remainder by two: tails of negative outputs read -1.
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        const int c = mt.HeadsOrTails();
        ASSERT_TRUE(c >= -1 && c <= 1);
        seen[c + 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
}  // namespace Tarvo
