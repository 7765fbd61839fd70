/*
 * Checks how scene objects find the window manager, and what buttons with a web address do when
 * clicked. The manager tests swap or duplicate the manager while the game runs; the address test
 * records opened pages through a scripted browser, so no real one is started.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/Browser.h"
#include "screens/OpenURLButton.h"
#include "screens/RateUsButton.h"
#include "screens/ShowGuiPopUp.h"
#include "screens/SupportButton.h"
#include "screens/WindowFixture.h"

namespace Tarvo {
namespace {

using SlotGuiControllerTest = WindowFixture;

// The instance is settled by who came first. A later manager removes itself within a frame, and
// the windows of the first keep their owner.
TEST_F(SlotGuiControllerTest, TheFirstManagerStaysAndRunsTheSceneAt35FramesASecond) {
    EXPECT_EQ(SlotGuiController::Instance(), gui);
    EXPECT_EQ(Application::targetFrameRate(), 35);
    auto& second = game.Spawn<SlotGuiController>("Next scene's windows");
    game.RunFrames(1);
    EXPECT_EQ(SlotGuiController::Instance(), gui);
    EXPECT_EQ(game.world().Find("Next scene's windows"), nullptr) << "a later copy takes itself away";
    (void)second;
}

// The button isn't told which manager to use. After the first is destroyed, it must look again
// instead of holding on to the old one, and a plain GuiController will do as the next.
TEST_F(SlotGuiControllerTest, AShowButtonFindsTheSceneManagerAgainOnceTheOldOneWent) {
    Template shop = Window("Shop", {{"instantiatePosition", 10}});
    auto& button = game.Spawn<ShowGuiPopUp>("Shop button");
    button.ShowPopUp(shop);
    game.RunFor(0.4f);
    EXPECT_EQ(gui->PopupsList.size(), 1u);

    Destroy(gui->gameObject());
    game.RunFrames(1);
    auto& next = game.Spawn<GuiController>("Next manager",
                                           [](GuiController& g) { g.gameObject().AddComponent<Canvas>(); });
    game.RunFrames(1);
    button.ShowPopUp(shop);
    game.RunFor(0.4f);
    EXPECT_EQ(next.PopupsList.size(), 1u);
}

// The first click on each of two buttons must open nothing: the url button has no address yet, and
// the rate button just the iOS one, which isn't used here. The three later clicks open their pages
// in order.
TEST(UrlButtonsTest, OpenTheirAddressWhenOneIsSet) {
    HeadlessGame game;
    ScriptedBrowser browser;
    SetBrowser(&browser);
    auto& url = game.Spawn<OpenURLButton>("Url");
    auto& rate = game.Spawn<RateUsButton>("Rate");
    auto& support = game.Spawn<SupportButton>("Support");
    url.Click();
    rate.IOS_RATE_URL = "https://example.org/ios";
    rate.Click();
    url.URL = "https://example.org/news";
    rate.ANDROID_RATE_URL = "https://example.org/rate";
    support.SUPPORT_URL = "https://example.org/help";
    url.Click();
    rate.Click();
    support.Click();
    // The browser is a local object, so it is unhooked before it goes out of scope.
    SetBrowser(nullptr);
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{"https://example.org/news", "https://example.org/rate",
                                        "https://example.org/help"}));
}

}  // namespace
}  // namespace Tarvo
