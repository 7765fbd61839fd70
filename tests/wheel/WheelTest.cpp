/*
 * Spins wheels in a headless game and compares where the reel stops, what is paid, and which lamp
 * modes and sounds appear. The random source is fixed, so a test chooses the target sector by
 * setting its value before StartSpin; the payout then arrives through SpinResultEvent. The later
 * tests put a wheel template behind the instantiator and follow it through growing, the automatic
 * start and closing. RunFor counts game time, advanced in steps of 1/35 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundMaster.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/system/Random.h"
#include "tween/SimpleTween.h"
#include "wheel/FortuneWheelInstantiator.h"
#include "wheel/Sector.h"
#include "wheel/WheelController.h"

namespace TarvoFW {
namespace {

class FixedRandom : public IRandom {
public:
    int value = 0;
    // Turns value into a pick from the half-open range: Range(0, 8) gives 3 for value 3 and also
    // for 11. An empty range gives a and avoids a modulo by zero.
    int Range(int a, int b) override { return b > a ? a + value % (b - a) : a; }
    float Range(float a, float) override { return a; }
};

float Wrap(float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below.
    float d = std::fmod(deg, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

class Wheel : public ::testing::Test {
protected:
    void SetUp() override { SetRandom(&random); }
    void TearDown() override { SetRandom(nullptr); }

    // The reel, its sectors and the fields are set in the callback of Spawn. Sector i pays 100 *
    // (i + 1), so the amount alone tells which sector was hit; with n = 0 the reel is empty.
    WheelController& MakeWheel(int n, RotDir dir, int multiplier) {
        return game.Spawn<WheelController>("Wheel", [&](WheelController& w) {
            GameObject& reel = game.CreateObject("Reel", &w.transform());
            for (int i = 0; i < n; ++i)
                game.CreateObject("S" + std::to_string(i), &reel.transform()).AddComponent<Sector>().coins =
                    100 * (i + 1);
            w.Reel = &reel.transform();
            w.rotDir = dir;
            w.spinSpeedMultiplier = multiplier;
        });
    }
    // The reel's turn in degrees, wrapped to [0, 360).
    static float ReelAngle(WheelController& w) { return Wrap(w.Reel->localEulerAngles().z); }

    FixedRandom random;
    HeadlessGame game{1.0f / 35.0f};
};

TEST(WheelAngle, TurnsToTheTargetInBothDirections) {
    // With 12 sectors a step is 30 degrees. The result times r equals (t - c) * 30 up to whole
    // turns: 7 to 2 gives -150 + 360 = 210, and 5 to 2 at r = -1 gives 450, where -450 is the same
    // position as -90. Staying on the same sector is a full turn, not 0.
    struct Case {
        int c, t;
        float r, want;
    } cases[] = {{0, 3, 1, 90},   {5, 5, 1, 360},  {7, 2, 1, 210},
                 {0, 3, -1, -90}, {5, 2, -1, 450}, {5, 5, -1, 360}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(WheelController::AngleToTarget(k.c, k.t, 12, k.r), k.want) << k.c << "->" << k.t;
    EXPECT_FLOAT_EQ(WheelController::AngleToTarget(0, 0, 0, 1), 0);
}

TEST_F(Wheel, EveryStartAndTargetLandsUnderThePointerAndReportsItsCoins) {
    const int n = 8;
    for (RotDir dir : {RotDir::Counter, RotDir::ClockWise}) {
        for (int mult : {1, 3}) {
            WheelController& w = MakeWheel(n, dir, mult);
            game.RunFrames(1);
            for (int c = 0; c < n; ++c) {
                for (int t = 0; t < n; ++t) {
                    // Bring the wheel to c first, then spin to t.
                    for (int target : {c, t}) {
                        random.value = target;
                        game.RunFrames(1);
                        int paid = -1;
                        auto sub = w.SpinResultEvent.Subscribe([&](int coins, bool) { paid = coins; });
                        const float r = dir == RotDir::ClockWise ? -1.0f : 1.0f;
                        // Taken before StartSpin, since CurrSector moves on with the spin.
                        // Clockwise from 0 to 3 of 8 with multiplier 1: (-135 + 360) * -1 = -225
                        // degrees, which leaves the reel at 135.
                        const float net =
                            (WheelController::AngleToTarget(w.CurrSector(), target, n, r) + 360.0f * mult) *
                            r;
                        float turned = 0;
                        w.StartSpin();
                        int frames = 0;
                        while (w.Turning() && frames++ < 500) {
                            const float z0 = w.Reel->localEulerAngles().z;
                            game.RunFrames(1);
                            // The Euler angle jumps at the wrap, so the difference is brought back
                            // to within half a turn: 350 to 10 gives -340, then 20. This holds
                            // while the reel moves less than 180 degrees a frame.
                            float dz = w.Reel->localEulerAngles().z - z0;
                            while (dz > 180) dz -= 360;
                            while (dz < -180) dz += 360;
                            turned += dz;
                        }
                        // The sum includes whole turns, which the final angle alone cannot show.
                        EXPECT_NEAR(turned, net, 0.5f);
                        ASSERT_FALSE(w.Turning());
                        EXPECT_EQ(w.CurrSector(), target);
                        EXPECT_EQ(paid, 100 * (target + 1));
                        // Sector i sits at 90 - 45 i degrees: landed, the reel is turned by 45 i.
                        const float off = Wrap(ReelAngle(w) - 45.0f * static_cast<float>(target));
                        EXPECT_LT(std::min(off, 360.0f - off), 0.5f)
                            << "dir " << static_cast<int>(dir) << " x" << mult << " " << c << "->" << t;
                    }
                }
            }
            Destroy(&w.gameObject());
            game.RunFrames(1);
        }
    }
}

TEST_F(Wheel, WithoutSectorsASpinPaysNothing) {
    WheelController& w = MakeWheel(0, RotDir::Counter, 1);
    w.simulate = true;
    w.simPos = 5;
    game.RunFrames(1);
    // Starts at -1, so a 0 shows that the event did fire.
    int paid = -1;
    auto sub = w.SpinResultEvent.Subscribe([&](int coins, bool) { paid = coins; });
    w.StartSpin();
    game.RunFor(2);
    EXPECT_EQ(paid, 0);
}

TEST_F(Wheel, SimulatedPositionIsClampedToTheLastSector) {
    WheelController& w = MakeWheel(8, RotDir::Counter, 1);
    w.simulate = true;
    w.simPos = 99;
    game.RunFrames(1);
    w.StartSpin();
    w.StartSpin();  // ignored while turning
    game.RunFor(2);
    EXPECT_EQ(w.CurrSector(), 7);
}

TEST_F(Wheel, PutsItsLampRingInTheModeOfEachPhase) {
    auto& lamps = game.Spawn<LampsController>("Lamps");
    WheelController& w = MakeWheel(8, RotDir::Counter, 1);
    w.lampsController = &lamps;
    w.lampsFlashAtStart = LampsFlash::NoneEnabled;
    w.lampsFlashDuringSpin = LampsFlash::Sequence;
    w.lampsFlashEnd = LampsFlash::All;
    game.RunFrames(1);
    EXPECT_EQ(lamps.lampFlash, LampsFlash::NoneEnabled);
    w.StartSpin();
    // 0.5 s falls within the turn, and 2 s in all lies after its end.
    game.RunFor(0.5f);
    EXPECT_EQ(lamps.lampFlash, LampsFlash::Sequence);
    game.RunFor(1.5f);
    EXPECT_FALSE(w.Turning());
    EXPECT_EQ(lamps.lampFlash, LampsFlash::All);
}

TEST_F(Wheel, TheSoundSwitchSilencesBothTheLoopAndTheHit) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        SilentAudio out;
        SetAudio(&out);
        auto& sound = game.Spawn<SoundMaster>("Sound", [](SoundMaster& m) { m.saveSettings = false; });
        game.RunFrames(1);
        sound.SetSound(on);
        WheelController& w = MakeWheel(4, RotDir::Counter, 1);
        w.gameObject().AddComponent<AudioSource>();
        w.spinSound = AudioClip::Load("spin_loop");
        // All four sectors get the hit sound, yet one "coin" is expected: only the sector that was
        // hit plays it.
        for (auto* s : w.gameObject().GetComponentsInChildren<Sector>())
            s->hitSound = AudioClip::Load("coin");
        game.RunFrames(1);
        w.StartSpin();
        game.RunFor(2);
        std::vector<std::string> played;
        for (auto& v : out.voices) played.push_back(v.clip + (v.loop ? " loop" : ""));
        const std::vector<std::string> want =
            on ? std::vector<std::string>{"spin_loop loop", "coin"} : std::vector<std::string>{};
        EXPECT_EQ(played, want);
        Destroy(&w.gameObject());
        Destroy(&sound.gameObject());
        game.RunFrames(1);
        // out lives for one pass of the loop, so the global must let go of it before the pass
        // ends.
        SetAudio(nullptr);
    }
}

// Four equal sectors: a spin pays 500 whichever one it stops at.
Template WheelTemplate() {
    Json sector = {{"name", "S"},
                   {"components", Json::array({Json{{"type", "Sector"}, {"fields", {{"coins", 500}}}}})}};
    return Template::FromJson(
        "Wheel", Json{{"name", "Wheel"},
                      {"components",
                       Json::array({Json{{"type", "WheelController"}, {"fields", {{"mainRotTime", 1}}}}})},
                      {"children", Json::array({sector, sector, sector, sector})}});
}

class Instantiator : public Wheel {
protected:
    FortuneWheelInstantiator& Make(bool autoClose) {
        return game.Spawn<FortuneWheelInstantiator>("Bonus", [&](FortuneWheelInstantiator& f) {
            f.fortuneWheelPrefab = WheelTemplate();
            f.autoClose = autoClose;
            f.autoCloseTime = 1;
        });
    }
};

TEST_F(Instantiator, GrowsAutoStartsAtHalfASecondAndClosesOnceAfterItsDelay) {
    auto& f = Make(true);
    game.RunFrames(1);
    int created = 0, closed = 0, paid = 0;
    auto s1 = f.CreateEvent.Subscribe([&](WheelController&) { ++created; });
    auto s2 = f.CloseEvent.Subscribe([&] { ++closed; });
    auto s3 = f.SpinResultEvent.Subscribe([&](int c, bool) { paid += c; });
    f.Create(true);
    WheelController* w = f.MiniGame();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Blocked());
    EXPECT_EQ(w->transform().localScale().x, 0);
    // At 0.3 s the wheel has its full size but is not turning; at 0.55 s the automatic start has
    // happened.
    game.RunFor(0.3f);
    EXPECT_EQ(created, 1);
    EXPECT_FLOAT_EQ(w->transform().localScale().x, 1);
    EXPECT_FALSE(w->Turning());
    game.RunFor(0.25f);
    EXPECT_TRUE(w->Turning());
    game.RunFor(1.5f);  // 1.4 s of turning, then the result
    EXPECT_EQ(paid, 500);
    f.ForceClose();  // a bound close control on top of autoClose: still one close
    f.Close();
    game.RunFor(0.5f);
    EXPECT_EQ(f.MiniGame(), nullptr);
    // The automatic close would fall due in this stretch, about 1 s after the result; the count
    // must stay at one.
    game.RunFor(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(Instantiator, ADelayedCloseAndAnAutoStartNeverReachANewerWheel) {
    auto& f = Make(false);
    game.RunFrames(1);
    int closed = 0;
    auto s = f.CloseEvent.Subscribe([&] { ++closed; });
    f.Create(true);
    f.Close(0.2f, nullptr);
    game.RunFor(0.1f);
    f.Create(false);  // replaces the first wheel before its close and its auto start
    WheelController* second = f.MiniGame();
    // Runs past both old moments, the close at 0.2 s and the start at 0.5 s, counted from the
    // first Create. The replaced wheel raises no CloseEvent either.
    game.RunFor(1);
    EXPECT_EQ(f.MiniGame(), second);
    EXPECT_FALSE(second->Turning());
    EXPECT_EQ(closed, 0);
    f.Close(0, nullptr);
    // Comes while the first close is still under way and must not raise a second event.
    f.Close(0, nullptr);
    game.RunFor(0.5f);
    EXPECT_EQ(f.MiniGame(), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace TarvoFW
