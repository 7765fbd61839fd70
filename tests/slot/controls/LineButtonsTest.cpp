#include <gtest/gtest.h>

#include <string>

#include "input/SceneButton.h"
#include "platform/render/SceneShot.h"
#include "slot/controls/SlotControls.h"

namespace Tarvo {
namespace {

class LineButtons : public SeededSceneShot {
protected:
    LineButtons() : SeededSceneShot(5) {}
    // Whether the buttons bound to LINES - and + are there to press, and how many there are.
    int Shown(bool& any) {
        int n = 0;
        any = false;
        for (SceneButton* b : game.world().FindObjectsOfType<SceneButton>(true))
            for (const auto& call : b->clickEvent.calls())
                if (call.method == "SlotControls.LinesMinus_Click" ||
                    call.method == "SlotControls.LinesPlus_Click") {
                    any = true;
                    n += b->gameObject().activeInHierarchy() ? 1 : 0;
                }
        return n;
    }
};

// A machine played on all its lines shows no LINES buttons that answer nothing; one whose line count
// can change keeps both.
TEST_F(LineButtons, ShownOnlyWhereTheLineCountCanChange) {
    const struct {
        const char* scene;
        bool has;  // the scene has LINES buttons at all
        int shown;
    } cases[] = {
        {"lucky_sevens", true, 0}, {"gem_cavern", true, 0}, {"cosmic_ways", false, 0}, {"controls", true, 2}};
    for (const auto& k : cases) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(k.scene, false));
        game.RunFrames(3);
        bool any = false;
        EXPECT_EQ(Shown(any), k.shown) << k.scene;
        EXPECT_EQ(any, k.has) << k.scene << " has LINES buttons";
        auto* controls = game.world().FindObjectOfType<SlotControls>();
        ASSERT_TRUE(controls) << k.scene;
        EXPECT_GT(controls->SelectedLinesCount(), 0) << k.scene;
    }
}

}  // namespace
}  // namespace Tarvo
