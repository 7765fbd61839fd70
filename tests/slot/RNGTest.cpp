#include "slot/RNG.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/World.h"
#include "platform/system/Random.h"

namespace Tarvo {
namespace {

std::vector<int> Strip(int n) {
    std::vector<int> s(n);
    std::iota(s.begin(), s.end(), 0);
    return s;
}

// Seeds the engine generator for the test, so figures are reproducible. EngineRandom cannot be destroyed
// outside its own file (its destructor is implicit over a hidden type), so one lives for the whole run.
class SeededEngine : public ::testing::Test {
protected:
    void SetUp() override {
        static auto* engine = new EngineRandom(12345);
        SetRandom(engine);
    }
    void TearDown() override { SetRandom(nullptr); }
};

double ChiSquare(const std::vector<int>& counts, double expected) {
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
}

// A stuck, skewed or reel-to-reel correlated generator fails here; each reel must be uniform over its
// 32 stops and pairs of reels must be independent.
TEST_F(SeededEngine, EngineRedrawIsUniformOverA32StopStrip) {
    std::vector<std::shared_ptr<std::vector<int>>> strips;
    std::vector<ReelData> data;
    for (int r = 0; r < 5; ++r)
        data.emplace_back(strips.emplace_back(std::make_shared<std::vector<int>>(Strip(32))));
    RNG rng(RNGType::Kestra, data);

    constexpr int frames = 64000;
    std::vector<std::vector<int>> counts(5, std::vector<int>(32));
    std::vector<int> pairs(32 * 32);
    for (int f = 0; f < frames; ++f) {
        rng.Update();
        const auto& stops = rng.GetRandSymbols();
        for (int r = 0; r < 5; ++r) {
            ASSERT_GE(stops[r], 0);
            ASSERT_LT(stops[r], 32);
            ++counts[r][stops[r]];
        }
        ++pairs[stops[0] * 32 + stops[1]];
    }
    for (int r = 0; r < 5; ++r)
        EXPECT_LT(ChiSquare(counts[r], frames / 32.0), 61.1) << "reel " << r;  // p = 0.001
    EXPECT_LT(ChiSquare(pairs, frames / 1024.0), 1170.0);                      // 1023 degrees, p ~ 0.001
}

// Reducing a 32-bit draw by plain remainder over a range of 3 * 2^29 makes its lower two thirds
// half as likely again as the top third; drawing by rejection keeps the thirds level.
TEST_F(SeededEngine, EngineGeneratorHasNoModuloBias) {
    constexpr int n = 3 << 29;
    constexpr int draws = 30000;
    std::vector<int> thirds(3);
    for (int i = 0; i < draws; ++i) ++thirds[Random().Range(0, n) / (n / 3)];
    EXPECT_LT(ChiSquare(thirds, draws / 3.0), 13.8);  // 2 degrees, p = 0.001; biased draws give ~1000
}

TEST(RNG, MersenneRedrawTakesOneValuePerReelInOrder) {
    std::vector<std::shared_ptr<std::vector<int>>> strips;
    std::vector<ReelData> data;
    for (int n : {32, 7, 1, 32})
        data.emplace_back(strips.emplace_back(std::make_shared<std::vector<int>>(Strip(n))));
    RNG rng(RNGType::MersenneTwister, data);
    ASSERT_TRUE(rng.randomMT);
    RandomMT reference;
    for (int f = 0; f < 700; ++f) {  // crosses a twist
        rng.Update();
        for (std::size_t r = 0; r < strips.size(); ++r) {
            ASSERT_EQ(rng.GetRandSymbols()[r],
                      reference.RandomRange(0, static_cast<int>(strips[r]->size()) - 1));
        }
    }
}

TEST_F(SeededEngine, StopsStartAtZeroAndTheArrayIsLive) {
    auto strip = std::make_shared<std::vector<int>>(Strip(32));
    auto empty = std::make_shared<std::vector<int>>();
    for (auto type : {RNGType::Kestra, RNGType::MersenneTwister, static_cast<RNGType>(7)}) {
        RNG rng(type, {ReelData(strip), ReelData(empty), ReelData()});
        EXPECT_EQ(rng.randomMT != nullptr, type == RNGType::MersenneTwister);
        EXPECT_EQ(rng.GetRandSymbols(), (std::vector<int>{0, 0, 0}));
        auto* first = &rng.GetRandSymbols();
        rng.Update();
        EXPECT_EQ(&rng.GetRandSymbols(), first);
        EXPECT_EQ(rng.GetRandSymbols()[1], 0);  // an empty strip draws 0 with either generator
        EXPECT_EQ(rng.GetRandSymbols()[2], 0);
        rng.GetRandSymbols()[0] = 99;  // a held reel's stop, seen until the next redraw
        EXPECT_EQ(rng.GetRandSymbols()[0], 99);
        rng.Update();
        EXPECT_LT(rng.GetRandSymbols()[0], 32);
    }
}

TEST_F(SeededEngine, StripIsTheReelsOwnNotACopy) {
    auto strip = std::make_shared<std::vector<int>>(std::vector<int>{4});
    ReelData data(strip);
    EXPECT_EQ(data.Length(), 1);
    strip->assign(10, 0);
    EXPECT_EQ(data.Length(), 10);
    EXPECT_EQ(ReelData().Length(), 0);
}

// A reel destroyed or rebuilt while the generator lives: its strip reads as absent (stop 0), never as
// freed memory.
class StripReel : public Component {
public:
    std::vector<int> symbOrder = Strip(32);
};

TEST_F(SeededEngine, AStripGoneWithItsReelReadsAsAbsent) {
    HeadlessGame game;
    auto& reel = game.Spawn<StripReel>("reel");
    auto rebuilt = std::make_shared<std::vector<int>>(Strip(32));
    RNG rng(RNGType::Kestra, {ReelData(reel, reel.symbOrder), ReelData(rebuilt)});
    rng.Update();
    EXPECT_EQ(rng.reelsData[0].Length(), 32);
    Destroy(reel.gameObject());
    rebuilt = std::make_shared<std::vector<int>>(Strip(8));  // the reel took a new strip; the old one is gone
    game.RunFrames(2);
    for (int f = 0; f < 20; ++f) {
        rng.Update();
        EXPECT_EQ(rng.GetRandSymbols(), (std::vector<int>{0, 0}));
    }
}

}  // namespace
}  // namespace Tarvo
