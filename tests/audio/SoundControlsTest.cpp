/*
 * Checks the sound manager and the components that act through it, with a silent output that
 * records what would be played and an in-memory store for the settings. Each test spawns the
 * manager with the controls it needs, runs a few frames so that they find each other, then presses
 * buttons or calls the manager. The results are read from three places: the manager's state, the
 * recorded voices and music, and what the controls show. The frames matter, since components
 * connect to the manager while the game runs and not when they are created.
 */
#include <gtest/gtest.h>

#include "audio/SilentSound.h"

#include "audio/ButtonClickSound.h"
#include "audio/GUIMusicSoundButtonBehavior.h"
#include "audio/PlaySound.h"
#include "audio/SoundMaster.h"
#include "audio/StartMusic.h"
#include "audio/StartSound.h"
#include "audio/VolumeController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/ProgressBarSlider.h"

namespace Tarvo {
namespace {

class SoundControls : public ::testing::Test {
protected:
    // Declared first, so the output and the store are in place before the game is built and are
    // taken away only after it is gone.
    SilentSound silent;
    SilentAudio& out = silent.out;
    MemoryPrefs& prefs = silent.prefs;
    // With a step of 0.05 s, the 0.2 s delay used below is four frames and RunFor(0.25f) is about
    // five.
    HeadlessGame game{0.05f};
    SpritePtr on = Sprite::Load("lamp_on"), off = Sprite::Load("lamp_off");

    // Called by each test at the moment the manager should appear, which lets a test run frames
    // without one first.
    SoundMaster& Manager() {
        return game.Spawn<SoundMaster>("Sound", [](SoundMaster& s) {
            s.music = AudioClip::Load("music_lobby");
            s.buttonClick = AudioClip::Load("button_click");
        });
    }
    // A switch as a screen holds it: a button (or toggle) with its picture, an icon and a caption.
    template <class Control>
    GUIMusicSoundButtonBehavior& Switch(const std::string& name, SoundMusic what) {
        GameObject& go = game.CreateObject(name);
        go.AddComponent<Image>();
        go.AddComponent<Control>();
        auto& icon = game.CreateObject(name + " icon", &go.transform()).AddComponent<Image>();
        auto& caption = game.CreateObject(name + " text", &go.transform()).AddComponent<Text>();
        auto& b = go.AddComponent<GUIMusicSoundButtonBehavior>();
        b.soundOrMusic = what;
        b.iconOnOff = icon;
        b.textOnOff = caption;
        // Button and icon share the same pair of sprites, and the fields are filled before the
        // caller runs a frame.
        b.buttonSpriteOn = b.iconSpriteOn = on;
        b.buttonSpriteOff = b.iconSpriteOff = off;
        return b;
    }
    // Takes the answer from the button's picture and expects icon and caption to agree with it, so
    // a half-updated switch fails whichever state the test wanted.
    static bool ShowsOn(GUIMusicSoundButtonBehavior& b) {
        bool lit = b.GetComponent<Image>()->sprite == b.buttonSpriteOn;
        EXPECT_EQ(lit, b.iconOnOff->sprite == b.iconSpriteOn);
        EXPECT_EQ(b.textOnOff->text, lit ? b.textOn : b.textOff);
        return lit;
    }
};

TEST_F(SoundControls, EachSwitchFollowsOnlyItsOwnSetting) {
    auto& sound = Switch<Button>("Sound switch", SoundMusic::Sound);
    auto& music = Switch<Toggle>("Music switch", SoundMusic::Music);
    game.RunFrames(2);  // the switches wait for a manager
    EXPECT_TRUE(sound.textOnOff->text.empty());
    auto& m = Manager();
    game.RunFrames(2);
    EXPECT_TRUE(ShowsOn(sound));
    EXPECT_TRUE(ShowsOn(music));

    sound.GetComponent<Button>()->Press();
    EXPECT_FALSE(m.SoundOn());
    EXPECT_FALSE(ShowsOn(sound));
    EXPECT_TRUE(ShowsOn(music));

    music.GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(m.MusicOn());
    EXPECT_FALSE(ShowsOn(music));
    // The change comes from the manager this time, so the toggle's own isOn has to follow along
    // with the pictures.
    m.SetMusic(true);  // from elsewhere (a settings menu)
    EXPECT_TRUE(ShowsOn(music));
    EXPECT_TRUE(music.GetComponent<Toggle>()->isOn);
    EXPECT_FALSE(ShowsOn(sound));

    Destroy(&sound.gameObject());
    game.RunFrames(1);
    m.SetSound(true);  // a destroyed switch is never called
    EXPECT_TRUE(m.SoundOn());
}

TEST_F(SoundControls, MissingPicturesAndTextsAreSkipped) {
    auto& m = Manager();
    // It has no control to press and no image, icon or caption, so Click is called directly. Sound
    // going off shows that the setting still changes and that sound is the default choice.
    auto& bare = game.Spawn<GUIMusicSoundButtonBehavior>("Bare");
    game.RunFrames(2);
    bare.Click();
    EXPECT_FALSE(m.SoundOn());
}

TEST_F(SoundControls, ClickSoundsAndSceneSoundsPlayThroughTheManager) {
    Manager();
    auto& plain = game.CreateObject("Plain button").AddComponent<Button>();
    // No clip is set here, so the press is expected to play the manager's buttonClick; the coin
    // button below brings its own.
    plain.gameObject().AddComponent<ButtonClickSound>();
    auto& own = game.CreateObject("Coin button").AddComponent<Button>();
    own.gameObject().AddComponent<ButtonClickSound>().clickSound = AudioClip::Load("coin");
    auto& later = game.Spawn<PlaySound>("Later", [](PlaySound& p) {
        p.clip = AudioClip::Load("lose");
        p.delay = 0.2f;
    });
    game.Spawn<StartSound>("Intro", [](StartSound& s) { s.startClip = AudioClip::Load("win_line"); });
    game.Spawn<StartMusic>("Scene music", [](StartMusic& s) { s.startClip = AudioClip::Load("win_big"); });
    game.RunFrames(2);
    EXPECT_EQ(out.music, "win_big") << "the scene's own music wins over the manager's default";
    ASSERT_EQ(out.voices.size(), 1u);
    EXPECT_EQ(out.voices[0].clip, "win_line");
    plain.Press();
    own.Press();
    later.PlayClip();
    // The delayed clip is not among the three yet: they are the intro, the click and the coin.
    ASSERT_EQ(out.voices.size(), 3u);
    EXPECT_EQ(out.voices[1].clip, "button_click");
    EXPECT_EQ(out.voices[2].clip, "coin");
    game.RunFor(0.25f);
    ASSERT_EQ(out.voices.size(), 4u);
    EXPECT_EQ(out.voices[3].clip, "lose");
}

// Steps from a start volume with the plus or minus button and counts the bar's lit segments.
TEST_F(SoundControls, VolumeStepsTable) {
    struct Row {
        float start;
        int plus;  // presses: > 0 plus, < 0 minus
        float volume;
        int segments;
    };
    // Segments count whole tenths: 0.35 plus three presses is 0.65, which lights 6 and not 7.
    // Volume stops at the ends, so 0.95 plus one press gives 1.0. Tenths are not exact in a float,
    // so the +7 row also shows that rounding loses no segment.
    const Row rows[] = {
        {0.35f, +3, 0.65f, 6}, {0.95f, +1, 1.0f, 10}, {1.0f, -2, 0.8f, 8},  {1.0f, -10, 0.0f, 0},
        {0.05f, -1, 0.0f, 0},  {0.0f, +7, 0.7f, 7},   {1.0f, +1, 1.0f, 10}, {0.3f, -1, 0.2f, 2},
    };
    auto& m = Manager();
    auto& bar = game.Spawn<ProgressBarSlider>("Bar");
    for (int i = 0; i < 10; ++i)
        bar.full.push_back(&game.CreateObject("Segment", &bar.transform()).AddComponent<Image>());
    auto& control = game.Spawn<VolumeController>("Volume", [&](VolumeController& v) { v.barSlider = bar; });
    game.RunFrames(2);
    int announced = 0;
    auto sub = m.ChangeVolumeEvent.Subscribe([&](float) { ++announced; });
    auto lit = [&] {
        int n = 0;
        for (auto& s : bar.full) n += s->enabled();
        return n;
    };
    EXPECT_EQ(lit(), 10) << "a new device: full volume";
    for (const Row& r : rows) {
        m.SetVolume(r.start);
        // Zeroed after SetVolume so that only the presses are counted. A press at the end of the
        // range counts too: 1.0 with one plus stays at 1.0 and still announces once.
        announced = 0;
        for (int i = 0; i < std::abs(r.plus); ++i)
            r.plus > 0 ? control.VolumePlusButton_Click() : control.VolumeMinusButton_Click();
        EXPECT_FLOAT_EQ(m.Volume(), r.volume) << r.start << " pressed " << r.plus;
        EXPECT_EQ(lit(), r.segments) << r.start << " pressed " << r.plus;
        EXPECT_EQ(announced, std::abs(r.plus)) << "each press announces once";
        EXPECT_FLOAT_EQ(prefs.GetFloat("tv_volume"), r.volume);
    }
}

}  // namespace
}  // namespace Tarvo
