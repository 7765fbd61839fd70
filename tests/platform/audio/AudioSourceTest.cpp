/*
 * Runs AudioSource components in a headless game against a SilentAudio and reads back the voices
 * and the music it records.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/HeadlessGame.h"

namespace Tarvo {
namespace {

TEST(AudioSource, PlaysLoopsAndStopsOnTheGamesClock) {
    SilentAudio out;
    // The output is global and outlives the inner block, so the game and its sources are gone
    // before it is cleared.
    SetAudio(&out);
    {
        HeadlessGame game(0.05f);
        auto& click = game.Spawn<AudioSource>("Click");
        click.clip = AudioClip::Load("button_click");  // 0.06 s
        ASSERT_TRUE(click.clip);
        click.volume = 0.5f;
        click.Play();
        ASSERT_EQ(out.voices.size(), 1u);
        EXPECT_EQ(out.voices[0].clip, "button_click");
        EXPECT_FLOAT_EQ(out.voices[0].volume, 0.5f);
        EXPECT_TRUE(click.isPlaying());
        // Three frames of 0.05 s make 0.15 s, well past the 0.06 s clip.
        game.RunFrames(3);
        EXPECT_FALSE(click.isPlaying()) << "a one-shot ends with its clip";
        EXPECT_FALSE(out.voices[0].playing);

        auto& loop = game.Spawn<AudioSource>("Loop");
        loop.clip = AudioClip::Load("spin_loop");
        loop.loop = true;
        loop.Play();
        game.RunFor(3);
        EXPECT_TRUE(loop.isPlaying());
        loop.volume = 0.2f;
        // A changed volume reaches the playing voice when a frame runs.
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(out.voices.back().volume, 0.2f);
        loop.gameObject().SetActive(false);
        EXPECT_FALSE(out.voices.back().playing) << "a player stops with its object";

        auto& music = game.Spawn<AudioSource>("Music");
        music.clip = AudioClip::Load("music_lobby");
        // A streamed clip goes to the output's single music slot instead of the voice list.
        music.stream = true;
        music.loop = true;
        music.Play();
        EXPECT_EQ(out.music, "music_lobby");
        EXPECT_TRUE(out.musicPlaying);
        Destroy(music.gameObject());
        // Destroy waits for the end of the frame, so the music stops only after one has run.
        game.RunFrames(1);
        EXPECT_FALSE(out.musicPlaying);
    }
    SetAudio(nullptr);
}

}  // namespace
}  // namespace Tarvo
