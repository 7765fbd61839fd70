#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/system/Log.h"
#include "screens/ShownLabelsLog.h"

namespace Tarvo {
namespace {

int Count(const LogCapture& log, const std::string& line) {
    int n = 0;
    for (auto& l : log.Lines()) n += l == line;
    return n;
}

// A counting balance passes through many texts; only the ones that stayed on screen are written, once each.
TEST(ShownLabelsLogTest, WritesATextOnceItHeldStillAndNotTheOnesPassedThrough) {
    HeadlessGame game(0.1f);
    LogCapture log;
    auto& balance = game.Spawn<Text>("Balance");
    auto& win = game.Spawn<TextMesh>("Win");
    balance.text = "100 000";
    win.text = "0";
    game.Spawn<ShownLabelsLog>("Log", [&](ShownLabelsLog& l) {
        l.texts = {&balance};
        l.textMeshes = {&win};
    });
    game.RunFor(0.6f);
    for (int coins = 99'990; coins < 100'050; coins += 10) {  // a count: a new text every frame
        balance.text = std::to_string(coins);
        game.RunFrames(1);
    }
    balance.text = "100 050";
    game.RunFor(1.0f);
    EXPECT_EQ(Count(log, "shown: Balance = 100 000"), 1);
    EXPECT_EQ(Count(log, "shown: Win = 0"), 1);
    EXPECT_EQ(Count(log, "shown: Balance = 100 050"), 1);
    EXPECT_EQ(Count(log, "shown: Balance = 100000"), 0) << "a passing text of the count";
}

}  // namespace
}  // namespace Tarvo
