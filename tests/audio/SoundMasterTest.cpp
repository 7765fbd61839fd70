/*
 * Exercises SoundMaster and SlotSoundController: music fades, effects with their callbacks, volume
 * steps, stored settings, and which manager holds the shared instance. A test spawns a manager,
 * calls it, moves the game clock on by frames and reads what the silent output recorded, so no
 * real time passes. Fades, delays and callbacks need frames to advance, while switching sound off
 * or forcing the music to stop shows at once. Audio output, preferences and the manager instances
 * are global, so they are set up before a game starts and given back after use.
 */
#include "audio/SoundMaster.h"

#include <gtest/gtest.h>

#include "audio/SilentSound.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "audio/SlotSoundController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace Tarvo {
namespace {

// A manager over the silent output and an in-memory store, on a 20-frames-a-second clock.
class Sound : public ::testing::Test {
protected:
    // Declared before the game because members are destroyed in reverse order; the two references
    // below only give its parts shorter names.
    SilentSound silent;
    SilentAudio& out = silent.out;
    MemoryPrefs& prefs = silent.prefs;
    HeadlessGame game{0.05f};

    // The type is a parameter so that the slot manager can be started with the same base clips.
    // The one frame lets the manager read its settings and begin the music fade before a test
    // looks at it.
    template <class T = SoundMaster>
    T& Started() {
        auto& m = game.Spawn<T>("Sound", [](T& s) {
            s.music = AudioClip::Load("music_lobby");
            s.buttonClick = AudioClip::Load("button_click");
            s.openWindow = AudioClip::Load("window_open");
            s.closeWindow = AudioClip::Load("window_close");
        });
        game.RunFrames(1);
        return m;
    }
    SlotSoundController& StartedSlot() {
        auto& m = Started<SlotSoundController>();
        m.slotRotation = AudioClip::Load("spin_loop");
        m.reelStop = AudioClip::Load("reel_stop");
        m.winCoins = AudioClip::Load("coin");
        return m;
    }
    // The output keeps entries for voices that have stopped, so the size of the list says how many
    // were started and the playing flags say how many still sound.
    int PlayingVoices() const {
        int n = 0;
        for (auto& v : out.voices) n += v.playing;
        return n;
    }
};

TEST_F(Sound, ANewDeviceFadesTheMusicInToATenthOverOneSecond) {
    auto& m = Started();
    EXPECT_TRUE(m.SoundOn());
    EXPECT_TRUE(m.MusicOn());
    EXPECT_EQ(m.Volume(), 1.0f);
    EXPECT_EQ(SoundMaster::Instance(), &m);
    EXPECT_EQ(out.music, "music_lobby");
    EXPECT_TRUE(out.musicPlaying);
    // A frame is 0.05 s, so a one-second fade up to 0.1 moves by 0.005 a frame; the 0.011
    // allowance covers two frames, and half a second in, the level is about 0.05.
    EXPECT_LT(out.musicVolume, 0.011f);
    game.RunFor(0.5f);
    EXPECT_NEAR(out.musicVolume, 0.05f, 0.011f);
    game.RunFor(0.55f);
    EXPECT_FLOAT_EQ(out.musicVolume, 0.1f);
    EXPECT_FALSE(m.MusicFading());
}

TEST_F(Sound, MusicOffFadesOutAndStopsAndOnFadesInFromSilence) {
    auto& m = Started();
    game.RunFor(1.1f);
    m.SetMusic(false);
    EXPECT_EQ(prefs.GetInt("tv_musicon", -1), 0);
    game.RunFor(0.5f);
    EXPECT_NEAR(out.musicVolume, 0.05f, 0.011f);
    // The clip keeps playing through the fade-out and stops only at its end, with the source left
    // at 0 for the next fade-in to start from.
    EXPECT_TRUE(out.musicPlaying);
    game.RunFor(0.55f);
    EXPECT_FALSE(out.musicPlaying);
    EXPECT_EQ(m.MusicSource()->volume, 0.0f);

    m.SetMusic(true);
    game.RunFrames(1);
    EXPECT_TRUE(out.musicPlaying);
    EXPECT_LT(out.musicVolume, 0.011f);
    game.RunFor(1.05f);
    EXPECT_FLOAT_EQ(out.musicVolume, 0.1f);

    // Off in the middle of a fade-in fades down from where it got to, never up first.
    m.ForceStopMusic();
    m.PlayCurrentMusic();
    game.RunFor(0.3f);
    // After 0.3 s the level is about 0.03. A fade-out that began from the full 0.1 would stand
    // near 0.095 one frame later and fail the check below.
    float reached = m.MusicSource()->volume;
    m.SetMusic(false);
    game.RunFrames(1);
    EXPECT_LT(m.MusicSource()->volume, reached);
    game.RunFor(1.05f);
    EXPECT_FALSE(out.musicPlaying);
}

TEST_F(Sound, ForceStopIsAtOnceAndANewClipTakesOverThePlayer) {
    auto& m = Started();
    game.RunFor(0.5f);
    m.ForceStopMusic();
    // No frame has run since the call, so a stop that waited for the next update would fail here,
    // even with the fade-in only half done.
    EXPECT_FALSE(out.musicPlaying);
    EXPECT_EQ(m.MusicSource()->volume, 0.0f);
    m.SetMusicAndPlay(nullptr);  // no clip: nothing changes
    EXPECT_FALSE(out.musicPlaying);
    m.SetMusicAndPlay(AudioClip::Load("win_big"));
    game.RunFor(1.05f);
    EXPECT_EQ(out.music, "win_big");
    EXPECT_FLOAT_EQ(out.musicVolume, 0.1f);
    m.StopAllClip(true);
    game.RunFor(1.05f);
    EXPECT_FALSE(out.musicPlaying);
}

// Steps from a start volume; the bar shows the integer part of volume × 10 as lit segments.
TEST_F(Sound, VolumeStepsLandOnHundredthsAndLightTheRightSegments) {
    struct Row {
        float start;
        float step;
        int times;
        float volume;
        int segments;
    };
    // Plain float steps would miss some rows: 1.0f less 0.1f twice is about 0.79999995, and ten
    // times that truncates to 7 segments where 8 are due. Each step therefore has to land on a
    // clean hundredth before the next one starts from it.
    const Row rows[] = {
        {0.35f, +0.1f, 3, 0.65f, 6}, {0.95f, +0.1f, 1, 1.0f, 10}, {1.0f, -0.1f, 2, 0.8f, 8},
        {1.0f, -0.1f, 10, 0.0f, 0},  {0.05f, -0.1f, 1, 0.0f, 0},  {0.0f, +0.1f, 7, 0.7f, 7},
        {1.0f, +0.1f, 1, 1.0f, 10},
    };
    for (const Row& r : rows) {
        float v = r.start;
        for (int i = 0; i < r.times; ++i) v = SoundMaster::SteppedVolume(v, r.step);
        EXPECT_FLOAT_EQ(v, r.volume) << r.start << " stepped " << r.times << " times by " << r.step;
        EXPECT_EQ(static_cast<int>(v * 10), r.segments) << r.start << " stepped " << r.times << " times";
    }
    // Not-a-number passes through an ordinary clamp because its comparisons are false, so it needs
    // its own fallback, full volume. Finite values go to the nearer end instead: -3 gives 0 and
    // 7.5 gives 1.
    EXPECT_EQ(SoundMaster::SafeVolume(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(SoundMaster::SafeVolume(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_EQ(SoundMaster::SafeVolume(-3), 0.0f);
    EXPECT_EQ(SoundMaster::SafeVolume(7.5f), 1.0f);
}

TEST_F(Sound, VolumeReachesEveryPlayerAndKeepsEachEffectsOwnFactor) {
    auto& m = StartedSlot();
    game.RunFor(1.05f);
    std::vector<float> heard;
    auto sub = m.ChangeVolumeEvent.Subscribe([&](float v) { heard.push_back(v); });
    // The effect's own factor of 0.5 multiplies the master volume, so at 0.4 it is heard at 0.2,
    // while the music, held to a tenth, is heard at 0.04.
    m.SoundPlayClipAtPos(0, AudioClip::Load("win_big"), {}, 0.5f, {});
    m.SoundPlayRotation();
    m.SetVolume(0.4f);
    game.RunFrames(1);
    EXPECT_EQ(heard, std::vector<float>{0.4f});
    EXPECT_FLOAT_EQ(prefs.GetFloat("tv_volume"), 0.4f);
    EXPECT_FLOAT_EQ(out.musicVolume, 0.04f);
    ASSERT_GE(out.voices.size(), 2u);
    EXPECT_FLOAT_EQ(out.voices[0].volume, 0.2f) << "the effect keeps its half";
    EXPECT_FLOAT_EQ(out.voices[1].volume, 0.4f) << "the reels' loop";
    m.SetVolume(3);
    EXPECT_EQ(m.Volume(), 1.0f);
}

TEST_F(Sound, SoundOffStopsEffectsAndTheReelsLoopAtOnceWhileTheMusicPlaysOn) {
    auto& m = StartedSlot();
    int done = 0;
    m.PlayClip(0, AudioClip::Load("win_big"), [&] { ++done; });
    m.SoundPlayRotation();
    game.RunFrames(2);
    EXPECT_EQ(PlayingVoices(), 2);
    m.SetSound(false);
    EXPECT_EQ(PlayingVoices(), 0);
    EXPECT_FALSE(m.LoopSource()->isPlaying());
    EXPECT_TRUE(out.musicPlaying);
    EXPECT_EQ(prefs.GetInt("tv_soundon", -1), 0);
    // The voices fall silent inside SetSound, but the callback of the effect that was cut off
    // arrives in the frames that follow.
    game.RunFrames(2);
    EXPECT_EQ(done, 1) << "the effect that was cut off has ended";

    // While off nothing starts, and no callback comes.
    m.PlayClip(0, AudioClip::Load("coin"), [&] { ++done; });
    m.SoundPlayRotation(0, [&] { ++done; });
    game.RunFor(1);
    EXPECT_EQ(PlayingVoices(), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(m.LiveEffectCount(), 0);
}

TEST_F(Sound, AnEffectQueuedBeforeSoundWentOffNeverPlays) {
    auto& m = Started();
    int done = 0;
    m.SoundPlayOpenWindow(0.3f, [&] { ++done; });
    game.RunFor(0.1f);
    m.SetSound(false);
    // Sound goes off, on and off again before the effect is due at 0.3 s. It must not play, must
    // not call back, and must give up its place in the live count.
    m.SetSound(true);
    m.SetSound(false);
    game.RunFor(0.5f);
    EXPECT_TRUE(out.voices.empty());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(m.LiveEffectCount(), 0);
}

TEST_F(Sound, TheEleventhEffectIsDroppedWithoutItsCallback) {
    auto& m = Started();
    int done = 0;
    // Ten live effects is the cap. The eleventh call is refused outright, so the callbacks come to
    // 10 rather than 11 once the clips have ended.
    for (int i = 0; i < 11; ++i) m.PlayClip(0, AudioClip::Load("coin"), [&] { ++done; });
    EXPECT_EQ(m.LiveEffectCount(), 10);
    EXPECT_EQ(out.voices.size(), 10u);
    game.RunFor(0.3f);
    EXPECT_EQ(done, 0) << "a callback waits for its clip to end";
    game.RunFor(0.4f);
    EXPECT_EQ(done, 10);
    EXPECT_EQ(m.LiveEffectCount(), 0);
    EXPECT_EQ(m.gameObject().transform().childCount(), 1u) << "only the music player is left";
}

TEST_F(Sound, TheCapNeverFillsForGoodWhenTheManagerIsSwitchedOff) {
    auto& m = Started();
    // These fill the cap. If switching the object off lost track of them without lowering the
    // count, the click further down would be dropped, and so would later effects.
    for (int i = 0; i < 10; ++i) m.PlayClip(1, AudioClip::Load("coin"));
    m.gameObject().SetActive(false);
    m.gameObject().SetActive(true);
    game.RunFrames(1);
    EXPECT_EQ(m.LiveEffectCount(), 0);
    m.SoundPlayClick();
    EXPECT_EQ(m.LiveEffectCount(), 1);
    EXPECT_EQ(out.voices.back().clip, "button_click");
    game.RunFor(1.05f);
    EXPECT_TRUE(out.musicPlaying) << "the music came back with its manager";
    EXPECT_FLOAT_EQ(out.musicVolume, 0.1f);
}

TEST_F(Sound, TheRotationLoopsUntilStoppedAndAReelStopPlaysOnce) {
    auto& m = StartedSlot();
    int rotationDone = 0, stopDone = 0;
    m.SoundPlayRotation(0.2f, [&] { ++rotationDone; });
    game.RunFor(0.1f);
    EXPECT_TRUE(out.voices.empty());
    game.RunFor(2.5f);
    ASSERT_EQ(out.voices.size(), 1u);
    EXPECT_TRUE(out.voices[0].loop);
    EXPECT_TRUE(out.voices[0].playing);
    EXPECT_EQ(rotationDone, 0);
    m.StopLoopClip();
    game.RunFrames(2);
    EXPECT_EQ(rotationDone, 1);

    m.SoundPlayRotation(0, [&] { ++rotationDone; });
    // The voices are now the first loop, the second hum and the reel stop, at indices 0, 1 and 2.
    // Replacing the hum ends it like a stop does, so its callback still comes and rotationDone
    // reaches 2.
    m.SoundPlayReelStop(0, [&] { ++stopDone; });
    game.RunFrames(1);
    EXPECT_FALSE(out.voices[1].playing) << "the reel stop replaces the hum";
    EXPECT_EQ(out.voices[2].clip, "reel_stop");
    EXPECT_FALSE(out.voices[2].loop);
    game.RunFor(0.5f);
    EXPECT_EQ(stopDone, 1);
    EXPECT_EQ(rotationDone, 2);
}

TEST_F(Sound, StoredSettingsAreReadAndADamagedVolumeIsMadeSafe) {
    struct Row {
        float stored;
        float volume;
    };
    const Row rows[] = {{0.3f, 0.3f}, {7.5f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 1.0f}};
    for (const Row& r : rows) {
        prefs.SetInt("tv_soundon", 0);
        prefs.SetInt("tv_musicon", 0);
        prefs.SetFloat("tv_volume", r.stored);
        HeadlessGame run(0.05f);
        // Outside the range of volumes, so that the row expecting 0 also proves the event came.
        float announced = -1;
        auto& m =
            run.Spawn<SoundMaster>("Sound", [](SoundMaster& s) { s.music = AudioClip::Load("music_lobby"); });
        // Subscribed after the spawn but before the first frame, which is when the manager
        // announces the volume it has read.
        auto sub = m.ChangeVolumeEvent.Subscribe([&](float v) { announced = v; });
        run.RunFrames(1);
        EXPECT_FALSE(m.SoundOn());
        EXPECT_FALSE(m.MusicOn());
        EXPECT_EQ(m.Volume(), r.volume) << r.stored;
        EXPECT_EQ(announced, r.volume);
        run.RunFor(1.05f);
        EXPECT_FALSE(m.MusicSource()->isPlaying()) << "music off: it never starts";
    }
}

TEST_F(Sound, WithoutSavingTheStoreIsNeitherReadNorWritten) {
    // Stored as off, so SoundOn being true below shows that the store was not read.
    prefs.SetInt("tv_soundon", 0);
    auto& m = game.Spawn<SoundMaster>("Sound", [](SoundMaster& s) { s.saveSettings = false; });
    game.RunFrames(1);
    EXPECT_TRUE(m.SoundOn());
    m.SetVolume(0.2f);
    m.SetMusic(false);
    EXPECT_FALSE(prefs.HasKey("tv_volume"));
    EXPECT_FALSE(prefs.HasKey("tv_musicon"));
}

TEST(SoundSettings, SurviveARestartOnARealPreferenceFile) {
    SilentAudio out;
    SetAudio(&out);
    // The process id keeps test runs going on side by side out of each other's folder, and a
    // leftover folder is removed so that the first start finds no settings.
    auto dir = std::filesystem::temp_directory_path() / ("tarvo-sound-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "prefs.db").string();
    {
        SqlitePrefs file(path);
        SetPrefs(&file);
        HeadlessGame game(0.05f);
        auto& m = game.Spawn<SoundMaster>("Sound");
        game.RunFrames(1);
        m.SetSound(false);
        m.SetMusic(false);
        // Two steps down from the default 1.0 give 0.9 and then 0.8, the value the second run must
        // read back from the file.
        m.SetVolume(SoundMaster::SteppedVolume(SoundMaster::SteppedVolume(m.Volume(), -0.1f), -0.1f));
        // The store is a local of this block, so the global pointer is cleared before it is
        // destroyed and the file is opened afresh below.
        SetPrefs(nullptr);
    }
    {
        SqlitePrefs file(path);
        SetPrefs(&file);
        HeadlessGame game(0.05f);
        auto& m = game.Spawn<SoundMaster>("Sound");
        game.RunFrames(1);
        EXPECT_FALSE(m.SoundOn());
        EXPECT_FALSE(m.MusicOn());
        EXPECT_FLOAT_EQ(m.Volume(), 0.8f);
        SetPrefs(nullptr);
    }
    std::filesystem::remove_all(dir);
    SetAudio(nullptr);
}

TEST_F(Sound, TheTwoManagersAreClaimedTogetherOrNotAtAll) {
    {
        LogCapture log;
        auto& base = Started();
        // The base instance is already taken, so this one must not register as the slot instance
        // either; otherwise callers would reach an object about to be destroyed.
        auto& slot = game.Spawn<SlotSoundController>("Slot sound");
        game.RunFrames(1);
        EXPECT_EQ(SoundMaster::Instance(), &base);
        EXPECT_EQ(SlotSoundController::Instance(), nullptr) << "no half claim on an object going away";
        (void)slot;
        EXPECT_TRUE(log.Contains("sound base awake"));
        EXPECT_TRUE(log.Contains("Awake slot sm"));
        Destroy(&base.gameObject());
        game.RunFrames(1);
        EXPECT_EQ(SoundMaster::Instance(), nullptr);
    }
    auto& slot = StartedSlot();
    EXPECT_EQ(SoundMaster::Instance(), &slot);
    EXPECT_EQ(SlotSoundController::Instance(), &slot);
    // The other way round: a slot manager holds both instances, so a plain manager arriving later
    // is removed within a frame and the first one stays. Destroying the holder then clears both.
    auto& later = game.Spawn<SoundMaster>("Next scene's sound");
    game.RunFrames(1);
    EXPECT_EQ(SoundMaster::Instance(), &slot);
    EXPECT_FALSE(game.world().Find("Next scene's sound"));
    (void)later;
    Destroy(&slot.gameObject());
    game.RunFrames(1);
    EXPECT_EQ(SoundMaster::Instance(), nullptr);
    EXPECT_EQ(SlotSoundController::Instance(), nullptr);
}

}  // namespace
}  // namespace Tarvo
