#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/HeadlessGame.h"
#include "slot/controls/BetChoice.h"
#include "slot/controls/SmallestBetNote.h"

namespace Tarvo {
namespace {

// The bet offered to a player short of coins: the line bet comes down first, then the lines (never below
// the machine's fewest), the holds counted; nothing when the bet already fits or even the smallest does not.
TEST(BetChoiceTest, TheHighestBetTheCoinsPayBelowTheOneSet) {
    struct Case {
        const char* what;
        std::int64_t coins;
        int lineBet, lines, fewest, hold;
        std::optional<BetChoice> expected;
    };
    const Case cases[] = {
        {"a lower line bet on every line", 50, 3, 20, 20, 1, BetChoice{2, 20, 40}},
        {"line bet 1 exactly", 20, 3, 20, 20, 1, BetChoice{1, 20, 20}},
        {"below the fewest lines", 19, 3, 20, 20, 1, std::nullopt},
        {"fewer lines where the machine allows", 7, 2, 20, 1, 1, BetChoice{1, 7, 7}},
        {"not below the fewest lines", 4, 2, 20, 5, 1, std::nullopt},
        {"held reels cost their multiplier", 90, 5, 10, 10, 4, BetChoice{2, 10, 80}},
        {"the bet already fits", 100, 5, 20, 20, 1, std::nullopt},
        {"no coins", 0, 1, 243, 243, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = BetChoice::Fitting(c.coins, c.lineBet, c.lines, c.fewest, c.hold);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(got->lineBet, c.expected->lineBet);
        EXPECT_EQ(got->lines, c.expected->lines);
        EXPECT_EQ(got->total, c.expected->total);
        EXPECT_LE(got->total, c.coins);
    }
}

// Each shipped machine's lobby card knows its smallest bet and names it only to a player who cannot pay it.
TEST(BetChoiceTest, TheLobbyCardNamesASmallestBetThePlayerCannotPay) {
    HeadlessGame game;
    struct Case {
        const char* machine;
        std::int64_t smallest;
    };
    for (Case c : {Case{"lucky_sevens", 5}, Case{"gem_cavern", 20}, Case{"cosmic_ways", 243}}) {
        SCOPED_TRACE(c.machine);
        auto& note = game.Spawn<SmallestBetNote>("Card");
        note.machineFile = c.machine;
        game.RunFrames(1);
        EXPECT_EQ(note.SmallestBet(), c.smallest);
        EXPECT_EQ(note.Note(c.smallest), "");
        EXPECT_EQ(note.Note(c.smallest - 1), "You need " + std::to_string(c.smallest) + " coins to play");
    }
}

}  // namespace
}  // namespace Tarvo
