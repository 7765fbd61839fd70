// Every way a won bonus can leave the screen, on the shipped Gem Cavern: the chest game and the fortune
// wheel each pay their prize exactly once, whether the player finishes them or not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chest/ChestMiniGamePU.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Keyboard.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"
#include "slot/events/SlotEvents.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

// COLLECT is the chest window's button; the wheel has none and closes by itself after its result. Escape
// is also what the Android back key sends (one mapping in the screen backend).
enum class WayOut { Collect, Escape, SceneChange, Quit };

const char* WayName(WayOut w) {
    switch (w) {
        case WayOut::Collect:
            return "collect";
        case WayOut::Escape:
            return "escape";
        case WayOut::SceneChange:
            return "scene change";
        case WayOut::Quit:
            return "quit";
    }
    return "?";
}

class BonusWayOut : public ::testing::Test {
protected:
    void SetUp() override { SetPrefs(&prefs); }
    void TearDown() override {
        game.reset();
        SetPrefs(nullptr);
    }
    void StartMachine() {
        game.emplace(1.0f / 35.0f);
        ASSERT_EQ(SceneManager::LoadSceneNow("gem_cavern"), "");
        game->RunFrames(3);
        ASSERT_NE(SlotEvents::Instance(), nullptr);
        start = Coins();
    }
    int Coins() { return prefs.GetInt("tv_slot_coins", -1); }
    void Leave(WayOut way) {
        switch (way) {
            case WayOut::Collect:
                break;  // the caller presses its button
            case WayOut::Escape:
                Keyboard::Press(Key::Escape);
                break;
            case WayOut::SceneChange:
                SceneManager::LoadScene("lobby");
                game->RunFrames(2);
                break;
            case WayOut::Quit:
                game.reset();
                return;
        }
        game->RunFor(3.5f);
    }

    MemoryPrefs prefs;
    std::optional<HeadlessGame> game;
    int start = 0;
};

TEST_F(BonusWayOut, TheChestGamePaysOneChestOnceHoweverItsWindowGoes) {
    struct Row {
        WayOut way;
        bool tapFirst;
    } rows[] = {{WayOut::Collect, true}, {WayOut::Collect, false},    {WayOut::Escape, true},
                {WayOut::Escape, false}, {WayOut::SceneChange, true}, {WayOut::SceneChange, false},
                {WayOut::Quit, true},    {WayOut::Quit, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(WayName(r.way)) + (r.tapFirst ? " after a tap" : " before a tap"));
        ASSERT_NO_FATAL_FAILURE(StartMachine());
        SlotEvents::Instance()->ShowChestMiniGame();
        auto* window = dynamic_cast<ChestMiniGamePU*>(SlotEvents::Instance()->ChestWindow());
        ASSERT_NE(window, nullptr);
        game->RunFor(2.2f);  // in, and every chest landed
        ASSERT_FALSE(window->Dealing());
        // Contents no sum of others can match: a second payment would show.
        std::vector<int> contents;
        for (std::size_t i = 0; i < window->chests.size(); ++i)
            contents.push_back(window->chests[i]->Coins = 1000 << i);
        if (r.tapFirst) {
            window->chests[2]->GetComponent<Button>()->Press();
            window->chests[1]->GetComponent<Button>()->Press();  // refused: one chest a game
            game->RunFor(0.5f);
        }
        if (r.way == WayOut::Collect)
            window->gameObject()
                .transform()
                .Find("Panel/Close")
                ->gameObject()
                .GetComponent<Button>()
                ->Press();
        Leave(r.way);
        const int paid = Coins() - start;
        if (r.tapFirst)
            EXPECT_EQ(paid, contents[2]);
        else
            EXPECT_THAT(contents, ::testing::Contains(paid));
        if (game) {
            EXPECT_EQ(SlotEvents::Instance() ? SlotEvents::Instance()->ChestWindow() : nullptr, nullptr);
        }
        game.reset();
    }
}

TEST_F(BonusWayOut, EveryBonusWheelPaysItsResultOnceHoweverItGoes) {
    struct Row {
        WayOut way;
        float after;  // seconds from the bonus row to the way out
        int wheels;   // bonus rows of one spin
    } rows[] = {
        {WayOut::Collect, 0, 1},         // closes by itself after its result
        {WayOut::Collect, 0, 2},         // two rows: two wheels, one after the other
        {WayOut::Escape, 1.5f, 1},       // while it turns: nothing to answer, it goes on
        {WayOut::SceneChange, 0.2f, 1},  // before its turn began
        {WayOut::SceneChange, 1.5f, 1},  // while it turns
        {WayOut::SceneChange, 1.5f, 2},  // the second one still waiting
        {WayOut::Quit, 1.5f, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(WayName(r.way)) + " at " + std::to_string(r.after) + " s, " +
                     std::to_string(r.wheels) + " wheel(s)");
        ASSERT_NO_FATAL_FAILURE(StartMachine());
        SlotEvents& events = *SlotEvents::Instance();
        int results = 0, reported = 0;
        Subscription counted = events.Instantiator->SpinResultEvent.Subscribe([&](int coins, bool) {
            ++results;
            reported += coins;
        });
        for (int i = 0; i < r.wheels; ++i) events.ShowFortuneWheel();
        if (r.way == WayOut::Collect) {
            for (int f = 0; f < 35 * 30 && events.MiniGameStarted(); ++f) game->RunFrames(1);
            EXPECT_FALSE(events.MiniGameStarted());
        } else {
            game->RunFor(r.after);
            Leave(r.way);
        }
        counted.Reset();
        EXPECT_EQ(results, r.wheels);
        EXPECT_GT(reported, 0);
        EXPECT_EQ(Coins() - start, reported);
        game.reset();
    }
}

}  // namespace
}  // namespace Tarvo
