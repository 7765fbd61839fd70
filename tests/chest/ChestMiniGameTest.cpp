/*
 * Builds chest windows from JSON templates made in code and checks how they deal coins, bounce the
 * chests in and pay a tap. A scripted random source picks the low or high end of the range, so
 * every expected amount is exact. The fixture's player and random source live through a whole
 * test, while each table case opens a window of its own and destroys it before the next.
 */
#include "chest/ChestMiniGamePU.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/ScriptedRandom.h"
#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"
#include "screens/WindowFixture.h"

namespace Tarvo {
namespace {

class Chests : public WindowFixture {
protected:
    void SetUp() override {
        // Installed before the base fixture sets up, so whatever draws a number from then on gets
        // the scripted one.
        SetRandom(&random);
        WindowFixture::SetUp();
        player = &game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 0; });
        game.RunFrames(1);
    }
    // The random source is a member of this fixture, so the global pointer to it has to be cleared
    // before the fixture goes.
    void TearDown() override { SetRandom(nullptr); }

    // A window of `n` chest buttons with texts, without a fader (open at once).
    static Template Window(int n, int minCoins, int maxCoins, bool blocker) {
        Json chests = Json::array(), refs = Json::array();
        // The window finds its chests by name and each chest its label by path, so the names must
        // differ: the second chest is "Chest 1" and writes to "Chest 1/Coins".
        for (int i = 0; i < n; ++i) {
            const std::string name = "Chest " + std::to_string(i);
            chests.push_back({{"name", name},
                              {"components",
                               {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {100, 100}}}}},
                                {{"type", "Image"}},
                                {{"type", "Button"}},
                                {{"type", "ChestBehavior"},
                                 {"fields", {{"coinsText", name + "/Coins"}, {"move", true}}}}}},
                              {"children", {{{"name", "Coins"}, {"components", {{{"type", "Text"}}}}}}}});
            refs.push_back(name);
        }
        Json fields = {{"chests", refs}, {"minCoinsInChest", minCoins}, {"maxCoinsInChest", maxCoins}};
        // The blocker is a child of the window but is left out of the chest references, so the
        // number of chests stays n with or without it.
        if (blocker) {
            chests.push_back({{"name", "Blocker"}, {"components", {{{"type", "Image"}}}}});
            fields["touchBlocker"] = "Blocker";
        }
        return Template::FromJson("Chests",
                                  {{"name", "Chests"},
                                   {"components", {{{"type", "ChestMiniGamePU"}, {"fields", fields}}}},
                                   {"children", chests}});
    }
    ChestMiniGamePU& Open(const Template& t) {
        auto* w = dynamic_cast<ChestMiniGamePU*>(gui->ShowPopUp(t));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void Tap(ChestBehavior& chest) { chest.GetComponent<Button>()->Press(); }
    static bool Tappable(ChestBehavior& chest) { return chest.GetComponent<Button>()->IsInteractable(); }

    ScriptedRandom random;
    SlotPlayer* player = nullptr;
};

TEST_F(Chests, DealHundredsFromTheRangeWithBothEndsIncluded) {
    // The range is in hundreds of coins, so a low pick from 5..20 gives 500. In the last case
    // 30000000 * 100 would be 3 billion, past the int limit of 2147483647, so the amount stops at
    // MaxHundreds * 100.
    struct Case {
        int min, max;
        bool high;
        int each;
    } cases[] = {
        {5, 20, false, 500},
        {5, 20, true, 2000},   // the upper end is dealt too
        {30, 10, true, 3000},  // max raised to min
        {-4, 0, true, 0},
        {30000000, 30000000, true, ChestMiniGamePU::MaxHundreds * 100},  // no overflow past the int range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + (c.high ? " high" : " low"));
        random.pick = c.high ? ScriptedRandom::Pick::High : ScriptedRandom::Pick::Low;
        ChestMiniGamePU& w = Open(Window(3, c.min, c.max, true));
        ASSERT_EQ(w.chests.size(), 3u);
        // No frame is run after opening: the coins are already dealt before any chest has bounced
        // in.
        for (auto& chest : w.chests) EXPECT_EQ(chest->Coins, c.each);
        EXPECT_GE(w.minCoinsInChest, 0);
        EXPECT_GE(w.maxCoinsInChest, w.minCoinsInChest);
        Destroy(&w.gameObject());
        game.RunFrames(1);
    }
}

TEST_F(Chests, BounceInOneAfterAnotherAndTapsWaitForTheLastToLand) {
    ChestMiniGamePU& w = Open(Window(4, 5, 20, true));
    GameObject* blocker = game.world().Find("Windows/Chests/Blocker");
    ASSERT_NE(blocker, nullptr);
    auto scale = [&](int i) { return w.chests[static_cast<std::size_t>(i)]->transform().localScale().x; };
    const float opened = Time::time();
    // Runs to a time counted from the opening, not from the last call, so frame rounding doesn't
    // add up over the steps.
    auto runTo = [&](float t) { game.RunFor(opened + t - Time::time()); };
    // Chest i starts at 0.35 i seconds and lands 0.5 s later.
    for (int i = 0; i < 4; ++i) {
        // A tenth of a second after chest i starts, the next one is still 0.25 s from its own
        // start and must have no size.
        runTo(0.35f * static_cast<float>(i) + 0.1f);
        EXPECT_GT(scale(i), 0) << i;
        if (i < 3) {
            EXPECT_EQ(scale(i + 1), 0) << i + 1;
        }
    }
    // The last of four starts at 3 * 0.35 = 1.05 s and lands at 1.55 s, so the checks at 1.5 and
    // 1.6 s sit on either side of the landing.
    runTo(1.5f);  // the last one is still landing
    EXPECT_TRUE(w.Dealing());
    EXPECT_TRUE(blocker->activeSelf());
    runTo(1.6f);
    EXPECT_FALSE(w.Dealing());
    EXPECT_FALSE(blocker->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(scale(i), 1) << i;
}

TEST_F(Chests, OnlyTheFirstTapPaysAndOpens) {
    struct Case {
        const char* name;
        bool blocker;
        int refreshes;
    } cases[] = {
        {"with a blocker", true, 1},
        {"without a blocker", false, 1},
        {"dealt twice", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is shared by the cases, so the coins of the case before would add to this
        // one's.
        player->SetCoinsCount(0);
        random.pick = ScriptedRandom::Pick::Low;
        ChestMiniGamePU& w = Open(Window(3, 15, 15, c.blocker));
        // Opening deals once, so only the "dealt twice" case refreshes here. A second deal must
        // not make one tap pay twice.
        for (int i = 1; i < c.refreshes; ++i) w.RefreshWindow();
        game.RunFor(2);
        ChestBehavior& first = *w.chests[1];
        // Another chest and then the same chest again are pressed after the first. With 15
        // hundreds in each, any further payment would show as 3000 or more.
        Tap(first);
        Tap(*w.chests[2]);
        Tap(first);
        // The payment, the choice and the locked buttons are checked before another frame runs, so
        // they must take effect within the tap. The label and the chest's final shape get a second
        // to play out first.
        EXPECT_EQ(player->Coins(), 1500);
        EXPECT_TRUE(w.Chosen());
        EXPECT_TRUE(first.Opened());
        EXPECT_FALSE(w.chests[2]->Opened());
        for (auto& chest : w.chests) EXPECT_FALSE(Tappable(*chest));
        game.RunFor(1);
        EXPECT_EQ(first.coinsText->text, "1 500");
        EXPECT_TRUE(first.coinsText->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(first.transform().localScale().y, 1);
        EXPECT_LT(first.GetComponent<RectTransform>()->anchoredPosition().y, 0) << "lowered while opening";
        Destroy(&w.gameObject());
        game.RunFrames(1);
    }
}

}  // namespace
}  // namespace Tarvo
