/*
 * Tests a machine's bonus entry point: level boosts, the fortune wheel, the chest window and the
 * binding of named row events to handlers. The fixture puts a scripted random source and a silent
 * audio output behind the global hooks, then spawns a player with no coins and a sound manager, so
 * that prizes and clips can be counted exactly. Each wheel test builds its scene through one
 * helper, starts the wheel and runs game time past its start, turn and close. The last tests take
 * the managers away or build a machine from a template.
 */
#include "slot/events/SlotEvents.h"

#include "slot/events/SlotEventBinder.h"
#include "slot/winshow/WinController.h"

#include <gtest/gtest.h>

#include "audio/SlotSoundController.h"
#include "chest/ChestMiniGamePU.h"
#include "platform/audio/AudioOutput.h"
#include "platform/system/ScriptedRandom.h"
#include "player/SlotPlayer.h"
#include "screens/WindowFixture.h"
#include "wheel/WheelController.h"

namespace Tarvo {
namespace {

// A machine's bonus entry point over a window manager, a player, a sound manager and a wheel of four
// sectors of 500 coins that closes itself after its result.
class Bonus : public WindowFixture {
protected:
    void SetUp() override {
        SetRandom(&random);
        SetAudio(&out);
        WindowFixture::SetUp();
        player = &game.Spawn<SlotPlayer>("Player", [](SlotPlayer& p) { p.defCoinsCount = 0; });
        sound = &game.Spawn<SlotSoundController>("Sound", [](SlotSoundController& s) {
            s.saveSettings = false;
            s.winCoins = AudioClip::Load("win_line");
            s.bonusGame = AudioClip::Load("bonus_game");
        });
        game.RunFrames(1);
    }
    void TearDown() override {
        // The hooks hold pointers to members of this fixture, so they are cleared before those
        // members are destroyed.
        SetAudio(nullptr);
        SetRandom(nullptr);
    }
    static Template WheelTemplate() {
        Json sector = {{"name", "S"},
                       {"components", Json::array({Json{{"type", "Sector"}, {"fields", {{"coins", 500}}}}})}};
        Json button = {{"name", "Spin"}, {"components", Json::array({Json{{"type", "SceneButton"}}})}};
        return Template::FromJson(
            "Wheel",
            {{"name", "Wheel"},
             {"components", Json::array({Json{{"type", "WheelController"},
                                              {"fields", {{"mainRotTime", 1}, {"spinButton", "Spin"}}}}})},
             {"children", Json::array({sector, sector, sector, sector, button})}});
    }
    SlotEvents& Events(bool autoStart) {
        // The wheel spot is spawned first because the entry point's initialiser stores its
        // address.
        auto& inst = game.Spawn<TarvoFW::FortuneWheelInstantiator>("Wheel spot", [](auto& f) {
            f.fortuneWheelPrefab = WheelTemplate();
            f.autoClose = true;
            f.autoCloseTime = 0.5f;
        });
        auto& e = game.Spawn<SlotEvents>("Bonus", [&](SlotEvents& s) {
            s.Instantiator = &inst;
            s.autoStartMiniGame = autoStart;
            s.chestsPrefab = Template::Load("ChestMiniGameWindow");
        });
        game.RunFrames(1);
        return e;
    }
    // Counts what the output has gathered so far, so a test that repeats an action compares with a
    // count taken before it.
    int Played(const std::string& clip) const {
        return static_cast<int>(
            std::count_if(out.voices.begin(), out.voices.end(), [&](auto& v) { return v.clip == clip; }));
    }

    ScriptedRandom random;
    SilentAudio out;
    SlotPlayer* player = nullptr;
    SlotSoundController* sound = nullptr;
};

TEST_F(Bonus, LevelBoostsRaiseProgressWithTheLevelUpRuleAndPlayTheWinClip) {
    struct Case {
        float progress;
        bool hundred;
        int level;
        // A boost that reaches 100 gives a level and drops the rest: 30 + 100 and 60 + 50 both end
        // at level 1 with progress 0, while 30 + 50 stays at 80.
        float after;
    } cases[] = {{30, true, 1, 0}, {30, false, 0, 80}, {60, false, 1, 0}};
    SlotEvents& events = Events(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + (c.hundred ? " +100" : " +50"));
        player->SetLevel(0);
        player->SetLevelProgress(c.progress);
        const int clips = Played("win_line");
        if (c.hundred)
            events.AddLevelProgress_100();
        else
            events.AddLevelProgress_50();
        game.RunFrames(1);
        EXPECT_EQ(player->Level(), c.level);
        EXPECT_FLOAT_EQ(player->LevelProgress(), c.after);
        EXPECT_EQ(Played("win_line"), clips + 1);
    }
}

TEST_F(Bonus, EveryWheelResultPaysOnceAndTheGameWaitsUntilTheWheelHasClosed) {
    SlotEvents& events = Events(true);
    EXPECT_FALSE(events.MiniGameStarted());
    events.ShowFortuneWheel();
    EXPECT_TRUE(events.MiniGameStarted());
    EXPECT_EQ(Played("bonus_game"), 1);
    game.RunFor(2.3f);  // 0.5 s to the start, 1.4 s of turning, 0.5 s to the close
    // The prize is paid when the turn ends, at about 1.9 s, while the wheel closes at about 2.4 s,
    // so this check at 2.3 s falls between the two.
    EXPECT_EQ(player->Coins(), 500);
    events.ShowFortuneWheel();  // a second wheel in the same scene
    game.RunFor(3.5f);
    EXPECT_EQ(player->Coins(), 1000);
    EXPECT_FALSE(events.MiniGameStarted());
}

TEST_F(Bonus, AWheelThatWaitsForThePlayerStandsStillWithItsSpinButtonOpen) {
    SlotEvents& events = Events(false);
    events.ShowFortuneWheel();
    TarvoFW::WheelController* wheel = events.Instantiator->MiniGame();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->Blocked());
    EXPECT_TRUE(wheel->spinButton->interactable);
    // A wheel that starts itself would be done in about 2.4 s, so 3 s of standing still shows that
    // it waits for the player.
    game.RunFor(3);
    EXPECT_FALSE(wheel->Turning());
    EXPECT_TRUE(events.MiniGameStarted());
    wheel->StartSpin();
    game.RunFor(2.5f);
    EXPECT_EQ(player->Coins(), 500);
    EXPECT_FALSE(events.MiniGameStarted());
}

TEST_F(Bonus, TheChestWindowOpensUnderTheWindowManager) {
    SlotEvents& events = Events(true);
    events.ShowChestMiniGame();
    auto* chests = dynamic_cast<ChestMiniGamePU*>(events.ChestWindow());
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->transform().parent(), &gui->transform());
    EXPECT_FALSE(gui->HasNoPopUp()) << "the spin cycle waits while it opens";
    // MiniGameStarted stays false for a chest window, so code that waits for a bonus must also ask
    // the window manager.
    EXPECT_FALSE(events.MiniGameStarted());
}

TEST_F(Bonus, WithoutItsManagersOrReferencesNothingHappens) {
    auto& events = game.Spawn<SlotEvents>("Bonus");
    Destroy(&gui->gameObject());
    Destroy(&sound->gameObject());
    Destroy(&player->gameObject());
    // The frame lets the destroyed objects go before the calls below, which then have no manager,
    // wheel spot or chest prefab to use.
    game.RunFrames(1);
    events.ShowFortuneWheel();
    events.ShowChestMiniGame();
    events.AddLevelProgress_100();
    game.RunFrames(2);
    EXPECT_FALSE(events.MiniGameStarted());
    EXPECT_EQ(events.ChestWindow(), nullptr);
    EXPECT_EQ(SlotEvents::Instance(), &events);
}

TEST_F(Bonus, AMachinesNamedRowEventsReachTheHandlersTheSceneBindsToThem) {
    Json bind = {{"event", "boost"},
                 {"calls", {{{"target", "Bonus"}, {"method", "SlotEvents.AddLevelProgress_50"}}}}};
    GameObject* machine =
        Template::FromJson("Machine",
                           {{"name", "Machine"},
                            {"children",
                             {{{"name", "Win"}, {"components", {{{"type", "WinController"}}}}},
                              {{"name", "Bonus"}, {"components", {{{"type", "SlotEvents"}}}}},
                              {{"name", "Binder"},
                               {"components",
                                {{{"type", "SlotEventBinder"},
                                  {"fields", {{"winController", "Win"}, {"bindings", {bind, bind}}}}}}}}}}})
            .Instantiate(nullptr);
    ASSERT_NE(machine, nullptr);
    // The frame comes before the first raise so that the binder has run with its win controller
    // set.
    game.RunFrames(1);
    auto* win = game.world().Find("Machine/Win")->GetComponent<WinController>();
    win->LineEvent.Raise("boost");  // bound twice: both calls run
    win->LineEvent.Raise("jackpot party");
    // Progress 0 would also hold if no handler had run; level 1 on the next line shows that both
    // did, as 50 + 50 reaches 100 and the unbound event adds nothing.
    EXPECT_FLOAT_EQ(player->LevelProgress(), 0) << "two boosts of 50 made a level";
    EXPECT_EQ(player->Level(), 1);
}

}  // namespace
}  // namespace Tarvo
