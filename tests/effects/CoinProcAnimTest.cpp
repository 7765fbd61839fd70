/*
 * Checks how a thrower launches coins, flies them and removes them. The fixture replaces the
 * global random source with a predictable one and steps a headless game in 0.05 s frames, so each
 * coin's place, tilt and delay can be worked out by hand. Coins become children of their thrower,
 * so the tests follow them through its child list as well as through CoinsInFlight. The last test
 * covers Move, which takes one existing object along a curve.
 */
#include "effects/CoinProcAnim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/SceneCurve.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/system/Random.h"

namespace Tarvo {
namespace {

// Every draw lands a quarter of the way into its range.
class QuarterRandom : public IRandom {
public:
    // Whole-number draws give the lower bound itself; only the float overload lands a quarter of
    // the way in.
    int Range(int a, int) override { return a; }
    float Range(float a, float b) override { return a + (b - a) * 0.25f; }
};

Template CoinTemplate(const char* name) {
    return Template::FromJson(name, Json{{"name", name},
                                         {"scale", {0.5, 0.5, 1}},
                                         {"components", Json::array({Json{{"type", "SpriteRenderer"}}})}});
}

class Coins : public ::testing::Test {
protected:
    // The random source is global and this one belongs to the fixture, so TearDown must unset it
    // before the fixture's members are destroyed.
    void SetUp() override { SetRandom(&random); }
    void TearDown() override { SetRandom(nullptr); }

    CoinProcAnim& Thrower(std::vector<Template> templates) {
        auto& t = game.Spawn<CoinProcAnim>("Thrower",
                                           [&](CoinProcAnim& c) { c.coinPrefab = std::move(templates); });
        t.transform().SetPosition({3, 1, 0});
        return t;
    }
    std::vector<GameObject*> CoinsOf(CoinProcAnim& t) {
        std::vector<GameObject*> out;
        for (auto& c : t.gameObject().children()) out.push_back(c.get());
        return out;
    }

    QuarterRandom random;
    HeadlessGame game{0.05f};
};

TEST_F(Coins, DefaultThrowFliesFiveCoinsOnArcsAndTakesThemAwayAfterTheirFlight) {
    auto& thrower = Thrower({CoinTemplate("Coin")});
    LogCapture log;
    thrower.Jump();
    EXPECT_TRUE(log.Contains("jump"));
    auto coins = CoinsOf(thrower);
    ASSERT_EQ(coins.size(), 5u);
    for (GameObject* c : coins) {
        // A quarter of the way from -1 to 1 is -1 + 2 * 0.25 = -0.5 on both axes. The angle reads
        // back as 360 - 15 = 345.
        EXPECT_EQ(c->transform().localPosition(), (Vector3{-0.5f, -0.5f, 0}));  // within radius 1
        EXPECT_NEAR(c->transform().localEulerAngles().z, 345, 1e-3);            // tilted -15 degrees
        EXPECT_EQ(c->transform().localScale(), (Vector3{0.5f, 0.5f, 1}));
    }
    // Each waits its quarter-second delay, then follows p + u t + a t^2 / 2 with u = (1, 2) and g = 9.8.
    game.RunFor(0.2f);
    // Only 0.2 s have passed, less than the 0.25 s delay, so the coin must still be at its
    // starting place.
    EXPECT_EQ(coins[0]->transform().localPosition(), (Vector3{-0.5f, -0.5f, 0}));
    game.RunFor(1.0f);
    const Vector3 p = coins[0]->transform().localPosition();
    const float flown = p.x + 0.5f;  // x = p.x + 1 * t
    // The frame the delay ends steps twice (after the routines, and again at the frame's end).
    EXPECT_NEAR(flown, Time::time() - 0.25f + 0.1f, 1e-4);
    // The flight time is taken from x, which moves at speed 1, and then put into the height
    // formula. With 1.05 s flown, y is -0.5 + 2.1 - 5.40, about -3.80.
    EXPECT_NEAR(p.y, -0.5f + 2 * flown - 9.8f * flown * flown / 2, 1e-4);
    EXPECT_EQ(thrower.CoinsInFlight(), 5u);
    game.RunFor(3.2f);  // 4 s of flight after the delay
    EXPECT_EQ(thrower.CoinsInFlight(), 0u);
    // The count drops to zero first; the objects themselves leave the child list by the next
    // frame.
    game.RunFrames(1);
    EXPECT_TRUE(CoinsOf(thrower).empty());
}

TEST_F(Coins, TemplatesAreUsedInTurnAndMissingOnesSkipped) {
    auto& thrower = Thrower({CoinTemplate("A"), CoinTemplate("B")});
    thrower.Jump();
    std::vector<std::string> names;
    for (GameObject* c : CoinsOf(thrower)) names.push_back(c->name);
    // Five coins over two templates go round by index, so the first template serves turns 0, 2 and
    // 4.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A", "B", "A"}));

    auto& gappy = Thrower({CoinTemplate("A"), Template()});
    gappy.Jump();
    // The empty second template would serve turns 1 and 3. Those turns are dropped rather than
    // given to the other template, which leaves 3 coins.
    EXPECT_EQ(CoinsOf(gappy).size(), 3u);

    auto& none = Thrower({});
    LogCapture log;
    none.Jump();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"jump"});
    EXPECT_TRUE(CoinsOf(none).empty());
}

TEST_F(Coins, ADeactivatedThrowerLeavesNoCoinInTheAir) {
    auto& thrower = Thrower({CoinTemplate("Coin")});
    thrower.Jump();
    game.RunFor(0.6f);
    // At 0.6 s the coins are past their delay and in the air. Switching the thrower on again must
    // not bring them back, and the 5 s wait outlasts a whole delay and flight of 4.25 s.
    thrower.gameObject().SetActive(false);
    game.RunFrames(1);
    EXPECT_TRUE(CoinsOf(thrower).empty());
    thrower.gameObject().SetActive(true);
    game.RunFor(5);
    EXPECT_TRUE(CoinsOf(thrower).empty());
}

TEST_F(Coins, AutoJumpWaitsItsDelay) {
    auto& thrower = game.Spawn<CoinProcAnim>("Auto", [](CoinProcAnim& c) {
        c.coinPrefab = {CoinTemplate("Coin")};
        c.autoJump = true;
        c.autoJumpdelay = 0.5f;
    });
    game.RunFor(0.4f);
    EXPECT_TRUE(CoinsOf(thrower).empty());
    game.RunFor(0.2f);
    EXPECT_EQ(CoinsOf(thrower).size(), 5u);
}

TEST_F(Coins, MoveSendsTheCoinAlongTheCurveAndBackHome) {
    auto& thrower = Thrower({});
    auto& coin = game.CreateObject("Coin");
    // Move is tried with each precondition added in turn: first no coin, then a coin without a
    // curve, then both.
    thrower.Move();  // no coin, no curve: nothing happens
    thrower.coin = &coin.transform();
    thrower.Move();
    thrower.gameObject().AddComponent<SceneCurve>();
    thrower.Move();
    game.RunFor(0.3f);
    EXPECT_NE(coin.transform().position(), (Vector3{3, 1, 0}));
    game.RunFor(2);
    EXPECT_EQ(coin.transform().position(), (Vector3{3, 1, 0}));
}

}  // namespace
}  // namespace Tarvo
