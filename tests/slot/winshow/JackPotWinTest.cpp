/*
 * Checks the jackpot celebration: a JackPotWin object placed under a display animates it while it
 * lives and puts it back when destroyed. SetUp builds a display with a title, an amount, a glow, a
 * coin fountain and a lamp ring; Celebrate adds a celebration below it and runs one frame so that
 * it can start. The tests then advance game time and read alpha, enabled flags, lamp mode and
 * coins. Overlapping celebrations share a single copy of the amount, so the display stays changed
 * until the last of them is gone.
 */
#include "slot/winshow/JackPotWin.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

class Celebration : public ::testing::Test {
protected:
    void SetUp() override {
        // The display is built and wired between BeginBatch and EndBatch, and the first frame runs
        // after that, so no frame sees a controller with half of its references.
        game.world().BeginBatch();
        display = &game.Spawn<JackPotController>("Display");
        Transform* d = &display->transform();
        auto& title = game.CreateObject("Title", d).AddComponent<TextMesh>();
        title.text = "MINI";
        auto& amount = game.CreateObject("Amount", d).AddComponent<TextMesh>();
        amount.text = "1 000";
        amount.color = Color{1, 0.8f, 0, 1};
        amount.transform().SetLocalPosition({0, -1, 0});
        auto& glow = game.CreateObject("Glow", d).AddComponent<SpriteRenderer>();
        // Starts disabled, so that the tests can see the celebration turn it on and its end turn
        // it off again.
        glow.SetEnabled(false);
        fountain = &game.CreateObject("Fountain", d).AddComponent<CoinProcAnim>();
        fountain->coinPrefab = {Template::FromJson(
            "Coin", Json{{"name", "Coin"}, {"components", Json::array({Json{{"type", "SpriteRenderer"}}})}})};
        ring = &game.CreateObject("Ring", d).AddComponent<LampsController>();
        ring->lampFlash = LampsFlash::NoneDisabled;
        display->jackPotTitle = &title;
        display->jackPotAmount = &amount;
        display->winRenderers = {&glow};
        display->coinsFountains = {fountain};
        display->lamps = {ring};
        game.world().EndBatch();
        game.RunFrames(1);
    }
    JackPotWin& Celebrate() {
        auto& w = game.CreateObject("JackPotWin", &display->transform()).AddComponent<JackPotWin>();
        game.RunFrames(1);
        return w;
    }

    HeadlessGame game{0.02f};
    JackPotController* display = nullptr;
    CoinProcAnim* fountain = nullptr;
    LampsController* ring = nullptr;
};

TEST_F(Celebration, FlashesACopyOfTheAmountThrowsCoinsAndChasesTheLamps) {
    JackPotWin& win = Celebrate();
    TextMesh* copy = win.AmountCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text, "1 000");
    EXPECT_EQ(copy->transform().position(), (Vector3{0, -1, 0}));
    EXPECT_FALSE(display->jackPotAmount->enabled());
    EXPECT_TRUE(display->winRenderers[0]->enabled());
    EXPECT_EQ(ring->lampFlash, LampsFlash::Sequence);
    EXPECT_GT(fountain->CoinsInFlight(), 0u);

    game.RunFor(0.5f);  // half a period: cos(pi) -> faded out
    EXPECT_LT(copy->color.a, 0.1f);
    EXPECT_LT(display->jackPotTitle->color.a, 0.1f);
    game.RunFor(0.5f);
    EXPECT_GT(copy->color.a, 0.9f);
}

TEST_F(Celebration, DestroyingItRestoresTheDisplay) {
    JackPotWin& win = Celebrate();
    // At 0.4 s the fade is close to its low point at 0.5 s, so a title alpha of 1 afterwards can
    // only come from the restore.
    game.RunFor(0.4f);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<TextMesh> copy = win.AmountCopy();
    Destroy(&win.gameObject());
    game.RunFrames(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(display->jackPotAmount->enabled());
    EXPECT_FALSE(display->winRenderers[0]->enabled());
    EXPECT_FLOAT_EQ(display->jackPotTitle->color.a, 1);
    EXPECT_EQ(ring->lampFlash, LampsFlash::NoneDisabled);
}

TEST_F(Celebration, TwoAtOnceShareOneCopyAndTheTextComesBackWithTheLast) {
    JackPotWin& first = Celebrate();
    // The second celebration starts in the middle of the first one's fade and has to join the
    // existing copy instead of making another.
    game.RunFor(0.3f);
    JackPotWin& second = Celebrate();
    EXPECT_EQ(first.AmountCopy(), second.AmountCopy());
    Ref<TextMesh> copy = second.AmountCopy();
    Destroy(&first.gameObject());
    game.RunFrames(2);
    EXPECT_TRUE(copy);
    EXPECT_FALSE(display->jackPotAmount->enabled());
    Destroy(&second.gameObject());
    game.RunFrames(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(display->jackPotAmount->enabled());
    EXPECT_EQ(display->jackPotAmount->color, (Color{1, 0.8f, 0, 1}));
}

}  // namespace
}  // namespace Tarvo
