/*
 * Checks clip loading and the audio outputs: one opened on SDL's dummy driver, one with an
 * unusable driver name, one on whatever the machine offers, and a SilentAudio used directly. The
 * driver is chosen through an environment variable, which must be set before the output is opened.
 * Play returns a voice id that IsPlaying, Stop and SetVolume take, and an id must stay with its
 * own sound even after that sound has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/EnvVar.h"
#include "platform/audio/AudioOutput.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

TEST(AudioClip, KnowsItsLengthWithoutADevice) {
    auto clip = AudioClip::Load("spin_loop");
    ASSERT_TRUE(clip) << "the build makes assets/sounds beside the binary";
    EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
    LogCapture log;
    // A missing clip gives null and a log line with its name, not an exception.
    EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_sound"));
}

TEST(AudioOutput, PlaysThroughTheDummyDeviceAndStops) {
    EnvVar env("SDL_AUDIODRIVER", "dummy");
    auto out = OpenAudioOutput();
    ASSERT_FALSE(out->Silent());
    auto clip = AudioClip::Load("spin_loop");
    ASSERT_TRUE(clip);
    int voice = out->Play(*clip, true, 0.5f);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(out->IsPlaying(voice));
    out->Stop(voice);
    EXPECT_FALSE(out->IsPlaying(voice));
    int next = out->Play(*clip, false, 1.0f);
    EXPECT_NE(next, voice) << "a stale voice id never reaches a later sound";
    out->Stop(voice);
    EXPECT_TRUE(out->IsPlaying(next));
    out->PlayMusic(*AudioClip::Load("music_lobby"), true, 0.1f);
    EXPECT_TRUE(out->IsMusicPlaying());
    out->StopMusic();
    EXPECT_FALSE(out->IsMusicPlaying());
}

TEST(AudioOutput, WithoutAnyDeviceRunsSilentWithOneLogLine) {
    EnvVar env("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    auto out = OpenAudioOutput();
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->Silent());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("playing silent"));
    auto clip = AudioClip::Load("coin");
    int voice = out->Play(*clip, false, 1.0f);
    // A silent output still keeps voices that count as playing until stopped, so callers see the
    // same behaviour as with a device.
    EXPECT_TRUE(out->IsPlaying(voice));
    out->Stop(voice);
    EXPECT_FALSE(out->IsPlaying(voice));
}

TEST(AudioOutput, DefaultDeviceEitherPlaysOrFallsBack) {
    auto out = OpenAudioOutput();  // whatever this machine has: a real card, a sound server, or nothing
    ASSERT_TRUE(out);
    auto clip = AudioClip::Load("button_click");
    int voice = out->Play(*clip, false, 0.2f);
    EXPECT_NE(voice, 0);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

TEST(SilentAudio, ALongRunKeepsFewVoicesAndStaleIdsDoNothing) {
    SilentAudio out;
    AudioClip clip("coin", "coin.wav", 0.5f);
    int first = out.Play(clip, true, 1);
    int last = 0;
    // With the first, 1001 voices are started but at most kRemembered are kept, so the first is
    // dropped even though it loops.
    for (int i = 0; i < 1000; ++i) last = out.Play(clip, false, 1);
    EXPECT_LE(out.voices.size(), SilentAudio::kRemembered);
    EXPECT_FALSE(out.IsPlaying(first)) << "forgotten";
    out.Stop(first);
    out.SetVolume(first, 0.1f);
    EXPECT_TRUE(out.IsPlaying(last));
    out.Stop(last);
    EXPECT_FALSE(out.IsPlaying(last));
    EXPECT_EQ(out.Play(clip, false, 1), last + 1);
}

}  // namespace
}  // namespace Tarvo
