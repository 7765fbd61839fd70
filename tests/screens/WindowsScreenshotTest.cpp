#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SceneShot.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"
#include "screens/SlotGuiController.h"

namespace Tarvo {
namespace {

// The windows check scene drawn offscreen with each window fully open; the pictures are kept in the build
// folder (screenshots/) to look at.
class WindowsShot : public SceneShot {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadScene("windows"));
        game.RunFrames(3);
    }

    GuiController& Gui() { return *SlotGuiController::Instance(); }
    // Draws and keeps the picture; the pixels of a box around the screen's middle.
    void Shoot(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(SceneShot::Shoot(name));
        ASSERT_TRUE(backend->device().ReadPixels(w, h, px));
    }
    Rgba8 At(int x, int yFromBottom) const { return px[static_cast<size_t>(h - 1 - yFromBottom) * w + x]; }
    std::string Label(const std::string& path) {
        GameObject* go = game.world().Find(path);
        return go ? go->GetComponent<Text>()->text : "(none)";
    }

    int w = 0, h = 0;
    std::vector<Rgba8> px;
};

TEST_F(WindowsShot, EachWindowOpensInTheMiddleOverADimmedGame) {
    struct Row {
        const char* button;
        const char* shot;
    };
    const Row rows[] = {
        {"Canvas/Message", "message"},
        {"Canvas/Question", "question"},
        {"Canvas/Big win", "big_win"},
        {"Canvas/Level up", "level_up"},
        {"Canvas/Level progress", "level_progress"},
        {"Canvas/Timed message", "timed_message"},
    };
    Shoot("windows_idle");
    const Rgba8 idle = At(20, 360);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        Press(r.button);
        game.RunFor(0.6f);
        ASSERT_FALSE(Gui().HasNoPopUp());
        ASSERT_EQ(Gui().PopupsList.size(), 1u) << "fully open";
        Shoot(r.shot);
        // the backdrop dims the game at the screen's edge; the panel (purple with a gold rim) is in the
        // middle
        Rgba8 edge = At(20, 360);
        EXPECT_LT(edge.r + edge.g + edge.b, idle.r + idle.g + idle.b - 20);
        int gold = 0;
        for (int x = 300; x < 980; ++x) {
            Rgba8 p = At(x, 360 + 150);
            gold += p.r > 200 && p.g > 150 && p.b < 120;
        }
        EXPECT_GT(gold, 0) << "something golden on the panel's upper part";
        Gui().PopupsList.back()->CloseWindow();
        game.RunFor(0.6f);
        ASSERT_TRUE(Gui().HasNoPopUp());
    }
}

TEST_F(WindowsShot, TheBalanceReadsInGroupsOfThreeAndCountsUpWhileTheLevelBarFills) {
    EXPECT_EQ(Label("Canvas/Top bar/Balance"), "1 234 567");
    Shoot("balance");
    Press("Canvas/+1000");
    Press("Canvas/+25 XP");
    Press("Canvas/+25 XP");
    game.RunFor(1.5f);
    const std::string counting = Label("Canvas/Top bar/Balance");
    EXPECT_GT(counting, "1 234 567");
    EXPECT_LT(counting, "1 235 567");
    game.RunFor(2);
    EXPECT_EQ(Label("Canvas/Top bar/Balance"), "1 235 567");
    Shoot("level_bar");
    // the bar is 300 px wide at 930..1230, 48 px below the top: half of it lit, the rest dark
    EXPECT_GT(At(1000, 720 - 48).b, 150);
    EXPECT_LT(At(1200, 720 - 48).b, 100);
}

}  // namespace
}  // namespace Tarvo
