#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SceneShot.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Format.h"
#include "platform/system/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvo {
namespace {

class BigAmounts : public SeededSceneShot {
protected:
    BigAmounts() : SeededSceneShot(2) {}
};

// The balance, the WIN box and the jackpot labels show a 13-digit amount, in the coin format, inside their
// boxes: the text is drawn smaller instead of running out of them.
TEST_F(BigAmounts, ThirteenDigitAmountsStayInsideTheirBoxes) {
    const std::string amount = Format::Coins(1234567890123);
    ASSERT_EQ(amount, "1 234 567 890 123");
    for (const char* scene : {"lucky_sevens", "gem_cavern", "cosmic_ways"}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(LoadScene(scene));
        game.RunFrames(3);
        auto* balance = game.world().Find("HUD/Top bar/Balance plate/Balance")->GetComponent<Text>();
        auto* win = game.world().Find("Panel/Win")->GetComponent<TextMesh>();
        ASSERT_TRUE(balance && win);
        balance->text = amount;
        win->text = amount;
        std::vector<TextMesh*> jackpots;
        for (const char* j : {"Panel/Mini", "Panel/Maxi", "Panel/Mega"})
            if (GameObject* go = game.world().Find(j)) {
                jackpots.push_back(go->GetComponent<TextMesh>());
                jackpots.back()->text = amount;
            }
        Shoot(std::string(scene) + "-13-digits");
        const Rect box = balance->rectTransform().rect();
        EXPECT_GT(balance->DrawnSize().x, 0);
        EXPECT_LE(balance->DrawnSize().x, box.width);
        EXPECT_LE(balance->DrawnSize().y, box.height);
        // The WIN box lies between the SPIN button's right edge and the panel's end.
        const float spinRight = game.world().Find("Panel/Spin")->transform().position().x + 1.6f;
        const float x = win->transform().position().x;
        EXPECT_GT(win->DrawnSize().x, 0);
        EXPECT_GE(x - win->DrawnSize().x / 2, spinRight);
        EXPECT_LE(x + win->DrawnSize().x / 2, 13.1f);
        // Each jackpot amount keeps clear of the next label's caption.
        for (TextMesh* j : jackpots) {
            ASSERT_TRUE(j);
            EXPECT_GT(j->DrawnSize().x, 0);
            EXPECT_LE(j->DrawnSize().x, 2.0f) << j->gameObject().name;
        }
    }
}

}  // namespace
}  // namespace Tarvo
