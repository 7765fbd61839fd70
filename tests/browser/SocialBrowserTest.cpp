// The social check scene logs in through a real browser: headless Chromium (driven by answer-login.js)
// opens the page the game asked the system browser for, on the development social server that the
// devsocial fixture started, and presses Allow or Cancel; the game's loopback listener takes the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PeerRun.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/SdlBackend.h"
#include "platform/system/Browser.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/ui/Text.h"
#include "player/SlotPlayer.h"
#include "social/FBholder.h"
#include "social/FaceBookGUIController.h"
#include "social/SocialSettings.h"

namespace Tarvo {
namespace {

// The system browser, played by Chromium: every page the game opens is answered with `choice`.
class ChromiumPlayer final : public IBrowser {
public:
    // Handed to the script as its last argument when a page is opened, so a test that wants
    // another answer sets it before the login click.
    std::string choice = "allow";
    std::vector<std::string> opened;
    std::vector<Task<ProcessResult>> runs;
    // Starts the script and returns at once. The browser then works beside the game, which has to
    // keep running frames to receive the answer.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        runs.push_back(ProcessLauncher().RunAsync(
            {{"node", std::string(TARVO_SOURCE_DIR) + "/tests/browser/answer-login.js", url, choice}, 120}));
        return true;
    }
};

// Puts the in-memory store, the headless backend and the Chromium player in place of the real
// ones, loads the social scene and points the login at the local server. A failed assertion in
// SetUp skips the test body, but TearDown still runs, so it has to cope with a setup that stopped
// half way.
class SocialBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream portFile(PeerRunDir("browser") + "/devsocial.port");
        ASSERT_TRUE(portFile >> port) << "no social server: run through ctest (fixture devsocial)";
        // Installed before the scene loads, so no login remembered from an earlier run or test can
        // change how this one starts.
        SetPrefs(&prefs);
        backend = SdlBackend::Create({.render = {.headless = true}, .audio = false});
        ASSERT_TRUE(backend);
        game.engine().SetBackend(backend.get());
        SetBrowser(&chromium);  // after the backend, which sets the system's
        ASSERT_EQ(SceneManager::LoadSceneNow("social"), "");
        std::string base = "http://127.0.0.1:" + std::to_string(port);
        // Applied after the scene has loaded; a test that loads another scene applies the same
        // settings again. All three addresses lead to the one local port.
        SocialSettings::Apply({.appId = "tarvo-browser-test",
                               .loginUrl = base + "/dialog/oauth",
                               .tokenUrl = base + "/oauth/access_token",
                               .graphUrl = base,
                               .loginTimeLimitSeconds = 90});
        // Keeps each outcome in order, so a test can check how many logins were reported as well
        // as how they ended.
        logins =
            FBholder::LoginEvent.Subscribe([this](bool ok, const std::string&) { results.push_back(ok); });
        game.RunFrames(3);
    }
    // The browser, the store and the engine's backend are all set to members of this fixture, so
    // they are unhooked here, while those members still exist.
    void TearDown() override {
        logins.Reset();
        SocialSettings::Apply({});
        game.engine().SetBackend(nullptr);
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }
    // The path must name an object in the loaded scene that carries a T.
    template <class T>
    T& Get(const char* path) {
        GameObject* go = game.world().Find(path);
        EXPECT_TRUE(go) << path;
        return *go->GetComponent<T>();
    }
    // Waits for the latest browser run to end before reading its output. Streamed into an
    // assertion it is evaluated only on failure, so a passing check does not wait there.
    std::string DriverSaid() {
        if (chromium.runs.empty()) return "(Chromium never ran)";
        Wait(chromium.runs.back(), 60);
        const ProcessResult& r = chromium.runs.back().Result();
        return r.out + r.err + r.error;
    }

    int port = 0;
    MemoryPrefs prefs;
    HeadlessGame game{1.0f / 35};
    // Declared after the game and so destroyed before it, which is why TearDown takes it off the
    // engine first.
    std::unique_ptr<SdlBackend> backend;
    ChromiumPlayer chromium;
    // Its callback writes into results, which is destroyed earlier than this member; the Reset in
    // TearDown ends the subscription before that.
    Subscription logins;
    std::vector<bool> results;
};

TEST_F(SocialBrowser, AllowGivesTheNameThePictureAndTheBonus) {
    FBholder* fb = FBholder::Instance();
    ASSERT_TRUE(fb);
    auto& panel = Get<FaceBookGUIController>("Canvas/Profile");
    // Read before the login, so that the bonus can be checked as a difference: exactly
    // defFBCoinsCount more, granted once.
    const int coins = SlotPlayer::Instance()->Coins();
    EXPECT_EQ(Get<Text>("Canvas/Login button/Caption").text, "Connect");

    panel.FaceBook_Click();
    ASSERT_EQ(chromium.opened.size(), 1u);
    // The photo is what the test waits for, not the login result, because the checks below need
    // the picture as well as the name.
    bool loaded = game.RunUntil([&] { return fb->playerPhoto != nullptr; }, 90);
    ASSERT_TRUE(loaded) << DriverSaid();
    game.RunFrames(5);
    // This call also waits for the script to finish; its text shows that the browser got as far as
    // the page saying the game has its answer.
    EXPECT_NE(DriverSaid().find("The game has the answer"), std::string::npos) << DriverSaid();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(fb->playerFirstName, "Ada");
    EXPECT_EQ(fb->playerLastName, "Tester");
    EXPECT_EQ(fb->playerPhoto->rectWidth, 128);
    EXPECT_EQ(fb->playerPhoto->rectHeight, 128);
    EXPECT_EQ(Get<Text>("Canvas/Profile/Name").text, "Ada Tester");
    EXPECT_EQ(Get<Text>("Canvas/Login button/Caption").text, "Log out");
    EXPECT_TRUE(game.world().Find("Canvas/Profile/Avatar")->activeSelf());
    EXPECT_EQ(SlotPlayer::Instance()->Coins(), coins + SlotPlayer::Instance()->defFBCoinsCount);
    EXPECT_EQ(prefs.GetInt(FBholder::LastLoginedKey), 1);

    game.RunFor(3.5f);  // the balance counts up
    std::filesystem::create_directories(std::string(TARVO_BUILD_DIR) + "/screenshots");
    ASSERT_TRUE(backend->SaveScreenshot(std::string(TARVO_BUILD_DIR) + "/screenshots/social-profile.png"));

    // The same click that logged in now logs out, and the panel must return to its first state.
    panel.FaceBook_Click();  // log out
    game.RunFrames(3);
    EXPECT_EQ(Get<Text>("Canvas/Login button/Caption").text, "Connect");
    EXPECT_FALSE(game.world().Find("Canvas/Profile/Avatar")->activeSelf());
}

// The same login from the lobby's own Facebook strip, as a player finds it.
TEST_F(SocialBrowser, TheLobbysPanelLogsInAndShowsTheNameAndPicture) {
    // Replaces the social scene that SetUp loaded, so the holder and the panel are looked up only
    // after this.
    ASSERT_EQ(SceneManager::LoadSceneNow("lobby"), "");
    std::string base = "http://127.0.0.1:" + std::to_string(port);
    SocialSettings::Apply({.appId = "tarvo-browser-test",
                           .loginUrl = base + "/dialog/oauth",
                           .tokenUrl = base + "/oauth/access_token",
                           .graphUrl = base,
                           .loginTimeLimitSeconds = 90});
    game.RunFrames(3);
    FBholder* fb = FBholder::Instance();
    ASSERT_TRUE(fb);
    EXPECT_EQ(Get<Text>("Canvas/Facebook/Name").text, "Facebook");
    EXPECT_EQ(Get<Text>("Canvas/Facebook/Connect/Caption").text, "Connect");
    Get<FaceBookGUIController>("Canvas/Facebook").FaceBook_Click();
    // The page is answered with the default choice, allow, and the photo again marks the end of
    // the login.
    ASSERT_TRUE(game.RunUntil([&] { return fb->playerPhoto != nullptr; }, 90)) << DriverSaid();
    game.RunFrames(5);
    EXPECT_EQ(Get<Text>("Canvas/Facebook/Name").text, "Ada Tester");
    EXPECT_EQ(Get<Text>("Canvas/Facebook/Connect/Caption").text, "Log out");
    EXPECT_TRUE(game.world().Find("Canvas/Facebook/Avatar")->activeSelf());
    game.RunFor(3.5f);
    std::filesystem::create_directories(std::string(TARVO_BUILD_DIR) + "/screenshots");
    ASSERT_TRUE(backend->SaveScreenshot(std::string(TARVO_BUILD_DIR) + "/screenshots/lobby-facebook.png"));
    Get<FaceBookGUIController>("Canvas/Facebook").FaceBook_Click();
    game.RunFrames(3);
    EXPECT_EQ(Get<Text>("Canvas/Facebook/Name").text, "Facebook");
}

TEST_F(SocialBrowser, CancelEndsTheLoginWithoutARetry) {
    chromium.choice = "cancel";
    Get<FaceBookGUIController>("Canvas/Profile").FaceBook_Click();
    // A cancelled login brings no photo, so the wait is for any reported outcome.
    bool answered = game.RunUntil([&] { return !results.empty(); }, 90);
    ASSERT_TRUE(answered) << DriverSaid();
    // Gives a second attempt time to show itself; one would add a result or open another page, and
    // the next two checks would catch it.
    game.RunFrames(10);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(chromium.opened.size(), 1u) << "a cancelled login opens no second page";
    EXPECT_EQ(FBholder::Instance()->loginTryCount, 10);
    EXPECT_FALSE(FBholder::IsLogined());
}

}  // namespace
}  // namespace Tarvo
