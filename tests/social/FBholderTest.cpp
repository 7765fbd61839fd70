/*
 * Runs FBholder's login, profile loading and logout in a headless game, with scripted prefs,
 * social client and browser in the global slots. A test queues answers on the client, starts an
 * action and steps frames, because the scripted answers arrive a frame later. It then compares the
 * events the fixture has recorded with the requests the client has counted. The events are static,
 * so the subscriptions have to be dropped before the fixture goes.
 */
#include "social/FBholder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Browser.h"
#include "player/SlotPlayer.h"
#include "social/FaceBookGUIController.h"
#include "social/ScriptedSocialClient.h"
#include "social/SocialSettings.h"
#include "social/UnavailableSocialClient.h"

namespace Tarvo {
namespace {

GraphResult Names(std::string first, std::string last, std::string id) {
    GraphResult r;
    r.members = {{"first_name", first}, {"last_name", last}, {"id", id}, {"email", "a@b.test"}};
    return r;
}

// The 128 pixel width is what the login test later finds again in the sprite's rectWidth.
GraphResult Picture() {
    GraphResult r;
    r.texture = std::make_shared<Texture>(128, 128, Rgba8{200, 40, 40, 255});
    return r;
}

class Social : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so these three outlive the game that uses them.
    MemoryPrefs prefs;
    ScriptedSocialClient client;
    ScriptedBrowser browser;
    HeadlessGame game;
    FBholder* fb = nullptr;
    std::vector<std::pair<bool, std::string>> logins;
    int texts = 0, photos = 0, logouts = 0;
    std::vector<Subscription> subs;

    void SetUp() override {
        // The globals are set before the holder is spawned, so it meets the scripted services from
        // its first frame.
        SetPrefs(&prefs);
        SetSocialClient(&client);
        SetBrowser(&browser);
        subs.push_back(FBholder::LoginEvent.Subscribe(
            [this](bool ok, const std::string& error) { logins.emplace_back(ok, error); }));
        subs.push_back(
            FBholder::LoadTextEvent.Subscribe([this](bool, std::string, std::string) { ++texts; }));
        subs.push_back(FBholder::LoadPhotoEvent.Subscribe([this](bool, SpritePtr) { ++photos; }));
        subs.push_back(FBholder::LogoutEvent.Subscribe([this] { ++logouts; }));
        fb = &game.Spawn<FBholder>("FB");
        game.RunFrames(2);
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must be gone before it is.
        subs.clear();
        SetSocialClient(nullptr);
        SetBrowser(nullptr);
        SetPrefs(nullptr);
    }
    int FalseLogins() const {
        int n = 0;
        for (auto& l : logins) n += !l.first;
        return n;
    }
};

TEST_F(Social, RetryTable) {
    const SocialLoginResult fail{false, false, "network error"};
    const SocialLoginResult cancel{false, true, "closed"};
    const SocialLoginResult ok{true, false, ""};
    struct Case {
        const char* name;
        std::vector<SocialLoginResult> answers;  // then plain errors
        bool reachable;
        int requests, falseEvents, trueEvents, countAfter;
    } cases[] = {
        {"every try fails: the first and ten retries, then the count is 10 again", {}, true, 11, 11, 0, 10},
        {"cancelled: no retry", {cancel}, true, 1, 1, 0, 10},
        {"fails twice, then logs in", {fail, fail, ok}, true, 3, 2, 1, 8},
        {"a cancel stops the retries", {fail, cancel}, true, 2, 2, 0, 9},
        {"no internet: not even tried", {}, false, 0, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.logins.assign(c.answers.begin(), c.answers.end());
        // All rows share one client and one holder, so everything a row can change is set back by
        // hand.
        client.loginRequests = 0;
        client.reachable = c.reachable;
        // Without this, the user logged in by the third row would still be there for the fourth.
        client.LogOut();
        logins.clear();
        fb->loginTryCount = 10;
        fb->FBlogin();
        // Enough for the longest row, whose eleven requests each wait a frame for their answer.
        game.RunFrames(40);
        EXPECT_EQ(client.loginRequests, c.requests);
        EXPECT_EQ(FalseLogins(), c.falseEvents);
        EXPECT_EQ(static_cast<int>(logins.size()) - FalseLogins(), c.trueEvents);
        EXPECT_EQ(fb->loginTryCount, c.countAfter);
    }
    // These are the permissions from the fourth row, since the last one makes no request.
    EXPECT_EQ(client.lastPermissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(Social, LoginPaysTheBonusOnceAndLoadsTheProfile) {
    auto& player = game.Spawn<SlotPlayer>("Player");
    auto& panel = game.Spawn<FaceBookGUIController>("Panel");
    auto& avatar = game.CreateObject("Avatar");
    auto& photo = avatar.AddComponent<Image>();
    panel.avatarGroup = &avatar;
    panel.fbPhoto = &photo;
    game.RunFrames(2);
    EXPECT_FALSE(avatar.activeSelf());
    const int before = player.Coins();

    client.logins = {{true, false, ""}};
    // Only one answer is queued for each path, so a second request would get an error.
    client.graph[FBholder::TextInfoPath] = {Names("Ada", "Tester", "42")};
    client.graph[FBholder::PhotoPath] = {Picture()};
    fb->FBlogin();
    game.RunFrames(40);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].first);
    EXPECT_EQ(player.Coins(), before + player.defFBCoinsCount);
    EXPECT_TRUE(FBholder::LastSessionLogined());
    // the first answer had an id: the nine attempts left ask nothing
    EXPECT_EQ(client.graphRequests[FBholder::TextInfoPath], 1);
    EXPECT_EQ(client.graphRequests[FBholder::PhotoPath], 1);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(photos, 1);
    EXPECT_EQ(fb->playerFirstName, "Ada");
    EXPECT_EQ(fb->playerLastName, "Tester");
    EXPECT_EQ(fb->playerID, "42");
    ASSERT_TRUE(fb->playerPhoto);
    EXPECT_EQ(fb->playerPhoto->rectWidth, 128);
    EXPECT_TRUE(avatar.activeSelf());
    // The panel shows the holder's own sprite object, not another one made from the same picture.
    EXPECT_EQ(photo.sprite, fb->playerPhoto);

    fb->FBlogOut();
    game.RunFrames(3);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(FBholder::LastSessionLogined());
    EXPECT_FALSE(avatar.activeSelf());
    // The queued profile answers are used up by now, so this login gets graph errors; only the
    // coins matter here.
    client.logins = {{true, false, ""}};
    fb->FBlogin();
    game.RunFrames(40);
    // The comparison still starts from the coins before the first login, so a second bonus would
    // show up as twice the amount.
    EXPECT_EQ(player.Coins(), before + player.defFBCoinsCount) << "the bonus is paid once per device";
}

// Nothing is queued for the profile path, so each of the ten attempts gets an error. The text
// event still comes once, after the last attempt, and the picture step is left out.
TEST_F(Social, WithoutAnIdNoPictureIsAskedFor) {
    client.logins = {{true, false, ""}};
    fb->FBlogin();
    game.RunFrames(60);
    EXPECT_EQ(client.graphRequests[FBholder::TextInfoPath], 10);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(client.graphRequests[FBholder::PhotoPath], 0);
    EXPECT_EQ(photos, 0);
}

TEST_F(Social, APictureThatCanNeverBeShownIsAskedForOnce) {
    client.logins = {{true, false, ""}};
    client.graph[FBholder::TextInfoPath] = {Names("Ada", "Tester", "42")};
    GraphResult tooLarge;
    tooLarge.error = "the picture is too large";
    tooLarge.final = true;
    // A good picture waits behind the final error, so a wrong retry would succeed and set the
    // photo.
    client.graph[FBholder::PhotoPath] = {tooLarge, Picture()};
    fb->FBlogin();
    game.RunFrames(60);
    EXPECT_EQ(client.graphRequests[FBholder::PhotoPath], 1) << "no retry after too large";
    EXPECT_FALSE(fb->playerPhoto);
    // The photo event is raised even though there is no picture, so listeners hear that loading
    // has ended.
    EXPECT_EQ(photos, 1);
}

TEST_F(Social, LastSessionOnAFreshDeviceStoresZero) {
    EXPECT_FALSE(prefs.HasKey(FBholder::LastLoginedKey));
    // Reading the flag is what stores it, so the key is checked both before and after this call.
    EXPECT_FALSE(FBholder::LastSessionLogined());
    EXPECT_TRUE(prefs.HasKey(FBholder::LastLoginedKey));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt(FBholder::LastLoginedKey, -1), 0);
}

TEST_F(Social, LogoutIsAnnouncedOnTheFirstFrameWithNoUser) {
    client.SetLoggedIn(true);
    // The client keeps its user after LogOut, so the holder has to go on watching until the user
    // is gone.
    client.keepUserOnLogOut = true;
    fb->FBlogOut();
    game.RunFrames(3);
    EXPECT_EQ(logouts, 0);
    client.SetLoggedIn(false);
    game.RunFrames(3);
    EXPECT_EQ(logouts, 1);
}

TEST_F(Social, NotAvailableWithoutAnAppId) {
    // the scene's settings name no app id: the built-in client answers
    game.Spawn<SocialSettings>("Settings", [](SocialSettings& s) { s.appId = ""; });
    fb->FBlogin();
    game.RunFrames(40);
    // One event, where a plain error would give eleven: this answer is not retried.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_FALSE(logins[0].first);
    EXPECT_EQ(logins[0].second, UnavailableSocialClient::NotAvailable);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(fb->loginTryCount, 10);
}

TEST_F(Social, AHolderDestroyedMidLoginIsNeverWrittenTo) {
    auto& panel = game.Spawn<FaceBookGUIController>("Panel");
    auto& label = game.CreateObject("Label").AddComponent<Text>();
    panel.loginText = &label;
    game.RunFrames(2);
    // Keeps the login unanswered, so the holder is destroyed while it is still waiting.
    client.holdLogins = true;
    panel.FaceBook_Click();
    game.RunFrames(2);
    ASSERT_EQ(client.held.size(), 1u);
    Destroy(&fb->gameObject());
    Destroy(&panel.gameObject());
    // The cancel also answers the held login. These frames give that late answer time to arrive,
    // and it must neither raise an event nor write the prefs.
    game.RunFrames(5);
    EXPECT_EQ(client.cancels, 1) << "the wait for the page ends with its screen";
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(prefs.HasKey(FBholder::LastLoginedKey));
    EXPECT_EQ(FBholder::Instance(), nullptr);
}

}  // namespace
}  // namespace Tarvo
