/*
 * Checks small scene helpers: scaling to the screen's shape, and counting starts to decide when an
 * interstitial is asked for. The advert tests spawn an object, run its first frames, destroy it
 * and repeat, so the counts have to outlive the objects in static members. Whether a request was
 * made is read from the log, captured afresh for each start.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "screens/AdsControl.h"
#include "screens/LobbyController.h"
#include "screens/SceneScaler.h"
#include "screens/ShowInterstitialAd.h"

namespace Tarvo {
namespace {

// Height_Width sets how far the scale follows the screen: 0 leaves it at 1, 1 takes it to 0.75 on
// a 1080 x 1920 screen, and 0.5 lands halfway, at 0.875.
TEST(SceneScalerTest, FollowsTheScreenRatioAsFarAsAskedAndSkipsAZeroScreen) {
    HeadlessGame game;
    // The screen size is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    int w = Screen::width(), h = Screen::height();
    struct Case {
        float heightWidth;
        int width, height;
        float scale;
    };
    for (Case c : {Case{1, 1080, 1920, 0.75f}, Case{0, 1080, 1920, 1.0f}, Case{0.5f, 1080, 1920, 0.875f}}) {
        Screen::SetSize(c.width, c.height);
        auto& s = game.Spawn<SceneScaler>("Scaler", [&](SceneScaler& s) { s.Height_Width = c.heightWidth; });
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(s.transform().localScale().x, c.scale) << c.heightWidth;
        EXPECT_FLOAT_EQ(s.transform().localScale().z, c.scale);
        // A ratio can't be formed from a zero height, so the scaler has to keep its last scale.
        Screen::SetSize(0, 0);
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(s.transform().localScale().y, c.scale) << "a minimised window keeps the scale";
        Destroy(&s.gameObject());
        game.RunFrames(1);
    }
    Screen::SetSize(w, h);
}

// Every request of an interstitial only writes this line.
int Requests(const LogCapture& log) {
    int n = 0;
    for (auto& l : log.Lines())
        n += l.find("ADD ADDGADS sripting symbol in project settings") != std::string::npos;
    return n;
}

// With startsPerShow at 3, requests are three starts apart: 1, 4, 7. Turning showOnFirstStart off
// drops the first one and leaves the others where they were, at 4 and 7.
TEST(InterstitialTest, AskedEveryStartsPerShowStartsOfTheSameObject) {
    HeadlessGame game;
    game.Spawn<AdsControl>("Ads");
    for (bool first : {true, false}) {
        // The counts are static; without clearing them the second round would go on from the
        // seventh start of the first.
        ShowInterstitialAd::loadsDict.clear();
        std::vector<int> asked;
        for (int start = 1; start <= 7; ++start) {
            LogCapture log;
            auto& ad = game.Spawn<ShowInterstitialAd>("Ad", [&](ShowInterstitialAd& a) {
                a.startsPerShow = 3;
                a.showOnFirstStart = first;
            });
            game.RunFrames(2);
            if (Requests(log)) asked.push_back(start);
            Destroy(&ad.gameObject());
            game.RunFrames(1);
        }
        EXPECT_EQ(asked, first ? std::vector<int>({1, 4, 7}) : std::vector<int>({4, 7}));
    }
}

// Unlike the component above, the lobby asks at the end of each group of three, so the first
// request comes on start 3. The static counter is set back to zero before each of the two runs.
TEST(InterstitialTest, TheLobbyAsksOnEveryThirdStartOnlyWhenTheDesignerWantsIt) {
    HeadlessGame game;
    game.Spawn<AdsControl>("Ads");
    for (bool wanted : {true, false}) {
        LobbyController::loadsCounter = 0;
        std::vector<int> asked;
        for (int start = 1; start <= 9; ++start) {
            LogCapture log;
            auto& lobby = game.Spawn<LobbyController>(
                "Lobby", [&](LobbyController& l) { l.showInterstitial = wanted; });
            game.RunFrames(1);
            if (Requests(log)) asked.push_back(start);
            Destroy(&lobby.gameObject());
            game.RunFrames(1);
        }
        EXPECT_EQ(asked, wanted ? std::vector<int>({3, 6, 9}) : std::vector<int>());
    }
}

}  // namespace
}  // namespace Tarvo
