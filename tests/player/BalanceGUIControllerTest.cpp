/*
 * Runs a coin account and its balance display together in a headless game stepped at 35 frames a
 * second, and reads the label as a player would. Changes to the account reach the display through
 * its events: a rise is counted up over later frames, while a fall or a load is shown at once. The
 * fixture spawns account, label and display, then runs two frames so that the starting balance is
 * on the label. The last test builds its own game, because it needs the display to exist before
 * the account.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/ui/Text.h"
#include "player/BalanceGUIController.h"
#include "player/SlotPlayer.h"

namespace Tarvo {
namespace {

// Drops the grouping spaces, so "100 050" becomes 100050. std::stoi throws on an empty label, so
// call this only once a balance has been shown.
int Shown(const Text& t) {
    std::string digits;
    for (char c : t.text)
        if (c != ' ') digits += c;
    return std::stoi(digits);
}

class BalanceDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        player = &game.Spawn<SlotPlayer>("Player");
        label = &game.Spawn<Text>("Balance");
        game.Spawn<BalanceGUIController>("Display",
                                         [&](BalanceGUIController& b) { b.balanceAmountText = label; });
        game.RunFrames(2);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests below can
        // count on starting from 100 000.
        ASSERT_EQ(label->text, "100 000");
    }
    HeadlessGame game{1.0f / 35};
    SlotPlayer* player = nullptr;
    Text* label = nullptr;
};

TEST(BalanceText, ZeroBelowOneElseGroupsOfThree) {
    const std::pair<int, const char*> rows[] = {{-5, "0"},
                                                {0, "0"},
                                                {5, "5"},
                                                {999, "999"},
                                                {1000, "1 000"},
                                                {1234567, "1 234 567"},
                                                {2147483647, "2 147 483 647"}};
    for (auto [coins, text] : rows) EXPECT_EQ(BalanceGUIController::BalanceText(coins), text) << coins;
}

TEST_F(BalanceDisplay, ARiseCountsUpBetweenOneAndThreeSecondsAndAFallShowsAtOnce) {
    struct Row {
        int change;
        float notYet, done;
    };
    // 100 coins a second, held between 1 and 3 s
    const Row rows[] = {{50, 0.9f, 1.05f}, {150, 1.4f, 1.55f}, {1000, 2.9f, 3.05f}};
    // The rows share one account, so each starts where the last ended: 100 000, then 100 050, then
    // 100 200. At 100 a second, 50 coins would take 0.5 s but are held to 1 s, 150 take 1.5 s, and
    // 1000 would take 10 s but are held to 3 s.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        const int from = player->Coins();
        player->AddCoins(r.change);
        game.RunFor(r.notYet);
        EXPECT_GT(Shown(*label), from);
        EXPECT_LT(Shown(*label), from + r.change);
        game.RunFor(r.done - r.notYet);
        EXPECT_EQ(Shown(*label), from + r.change);
    }
    player->SetCoinsCount(90000);
    game.RunFrames(1);
    EXPECT_EQ(label->text, "90 000");
}

TEST_F(BalanceDisplay, ALoadShowsAtOnceAndTheNextWinCountsFromWhatWasLoaded) {
    player->AddCoins(1000);
    game.RunFor(1);
    // Raising the event by hand tells the display about 5 000 but leaves the account at 101 000,
    // which is why the last count ends at 101 050. The 3 s count begun above is still running
    // here.
    player->LoadCoinsEvent.Raise(5000);  // the account read again from the store
    EXPECT_EQ(label->text, "5 000");
    // Together with the second already run, this passes the 3 s at which the old count would have
    // ended.
    game.RunFor(2.5f);
    EXPECT_EQ(label->text, "5 000") << "the old count does not come back";
    player->AddCoins(50);
    game.RunFrames(1);
    // A steady count of 96 050 coins over 3 s adds about 915 on the first of its 105 frames,
    // giving about 5 915. A count begun at the account's old 101 000 would be far above the limit.
    EXPECT_LT(Shown(*label), 6000) << "counting from 5 000, not from a stale number";
    game.RunFor(3.1f);
    EXPECT_EQ(label->text, "101 050");
}

TEST(BalanceDisplayWait, ADisplayWaitsForTheAccountAndLetsGoWhenDestroyed) {
    HeadlessGame game{1.0f / 35};
    auto& label = game.Spawn<Text>("Balance");
    auto& display = game.Spawn<BalanceGUIController>(
        "Display", [&](BalanceGUIController& b) { b.balanceAmountText = &label; });
    game.RunFrames(5);
    EXPECT_EQ(label.text, "");
    auto& player = game.Spawn<SlotPlayer>("Player");
    game.RunFrames(2);
    EXPECT_EQ(label.text, "100 000");
    EXPECT_EQ(BalanceGUIController::instance, &display);
    player.AddCoins(500);
    // The display goes while its count for the first 500 coins is still running, so both the count
    // and the subscription have to end with it.
    Destroy(display.gameObject());
    game.RunFrames(2);
    player.AddCoins(500);  // nobody listens any more
    game.RunFor(1);
    EXPECT_EQ(player.ChangeCoinsEvent.Count(), 0u);
}

}  // namespace
}  // namespace Tarvo
