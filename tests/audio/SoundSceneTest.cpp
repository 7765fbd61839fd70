#include <gtest/gtest.h>

#include "audio/SilentSound.h"

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/SlotSoundController.h"
#include "platform/EnvVar.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {
namespace {

void Press(HeadlessGame& game, const std::string& path) {
    GameObject* go = game.world().Find(path);
    ASSERT_TRUE(go) << path;
    go->GetComponent<Button>()->Press();
}

int LitSegments(HeadlessGame& game) {
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        n += game.world().Find("Canvas/Segment " + std::to_string(i))->GetComponent<Image>()->enabled();
    return n;
}

// The check scene over the silent output: every control does what it says.
TEST(SoundScene, ItsControlsDriveTheManager) {
    SilentSound silent;
    SilentAudio& out = silent.out;
    {
        HeadlessGame game(1.0f / 35);
        ASSERT_EQ(SceneManager::LoadSceneNow("sound"), "");
        game.RunFor(1.1f);
        auto* sound = SlotSoundController::Instance();
        ASSERT_TRUE(sound);
        EXPECT_EQ(out.music, "music_lobby");
        EXPECT_FLOAT_EQ(out.musicVolume, 0.1f);
        EXPECT_EQ(LitSegments(game), 10);

        Press(game, "Canvas/Volume minus");
        Press(game, "Canvas/Volume minus");
        EXPECT_FLOAT_EQ(sound->Volume(), 0.8f);
        EXPECT_EQ(LitSegments(game), 8);
        EXPECT_EQ(out.voices.back().clip, "button_click") << "the step clicks at the new volume";
        EXPECT_FLOAT_EQ(out.voices.back().volume, 0.8f);

        for (const char* clip : {"coin", "jackpot", "win_line", "reel_stop"}) {
            Press(game, std::string("Canvas/Play ") + clip);
            EXPECT_EQ(out.voices.back().clip, clip);
        }
        Press(game, "Canvas/Reels spin");
        EXPECT_TRUE(sound->LoopSource()->isPlaying());
        Press(game, "Canvas/Machine music");
        game.RunFor(0.2f);
        EXPECT_EQ(out.music, "music_machine");

        Press(game, "Canvas/Music switch");
        EXPECT_EQ(out.voices.back().clip, "button_toggle") << "a switch clicks";
        Press(game, "Canvas/Music switch");
        Press(game, "Canvas/Sound switch");
        EXPECT_FALSE(sound->SoundOn());
        EXPECT_FALSE(sound->LoopSource()->isPlaying());
        for (auto& v : out.voices) EXPECT_FALSE(v.playing) << v.clip;
        EXPECT_EQ(game.world().Find("Canvas/Sound switch text")->GetComponent<Text>()->text, "Sound off");
        EXPECT_EQ(game.world().Find("Canvas/Music switch text")->GetComponent<Text>()->text, "Music on");
        game.RunFrames(1);
        EXPECT_EQ(sound->LiveEffectCount(), 0);
        EXPECT_NE(game.world().Find("Canvas/Status")->GetComponent<Text>()->text.find("sound off"),
                  std::string::npos);
    }
}

// Root mean square of the mixer's output between two byte offsets (16-bit stereo).
double Rms(const std::vector<std::int16_t>& pcm, std::uintmax_t fromByte, std::uintmax_t toByte) {
    std::size_t a = static_cast<std::size_t>(fromByte / 2),
                b = std::min(pcm.size(), static_cast<std::size_t>(toByte / 2));
    if (b <= a) return -1;
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

// The real mixer, writing what it would play into a file (SDL's "disk" driver, in real time): the music
// fades in, the reels' hum stops the moment sound goes off, and after the music is switched off and has
// faded, the output is silent.
TEST(SoundScene, TheMixersOwnOutputFadesInAndFallsSilent) {
    const auto dir = std::filesystem::temp_directory_path() / ("tarvo-mixer-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "out.raw").string();
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar path("SDL_DISKAUDIOFILE", file);
    MemoryPrefs prefs;
    SetPrefs(&prefs);
    auto out = OpenAudioOutput();
    ASSERT_TRUE(out);
    if (out->Silent()) GTEST_SKIP() << "this SDL has no disk audio driver";
    SetAudio(out.get());
    constexpr double kBytesPerSecond = 44100.0 * 2 * 2;  // what OpenAudioOutput asks for
    auto at = [&] { return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0; };
    std::uintmax_t start = 0, loopOn = 0, soundOff = 0, musicOff = 0, end = 0;
    {
        const float step = 1.0f / 35;
        HeadlessGame game(step);
        ASSERT_EQ(SceneManager::LoadSceneNow("sound"), "");
        start = at();
        const float g0 = Time::time();
        // Frames in step with the output the device has taken, so a busy machine slows the game and the
        // sound alike and the fade lands at the same place in the file.
        auto runUntil = [&](double seconds) {
            while (Time::time() - g0 < seconds) {
                auto waitedSince = std::chrono::steady_clock::now();
                while (static_cast<double>(at() - start) / kBytesPerSecond < Time::time() - g0) {
                    ASSERT_LT(std::chrono::steady_clock::now() - waitedSince, std::chrono::seconds(5))
                        << "the disk driver stopped writing";
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                game.RunFrames(1);
            }
        };
        runUntil(1.5);
        loopOn = at();
        Press(game, "Canvas/Reels spin");
        runUntil(2.0);
        soundOff = at();
        Press(game, "Canvas/Sound switch");
        runUntil(2.5);
        musicOff = at();
        Press(game, "Canvas/Music switch");
        runUntil(4.0);
        end = at();
    }
    SetAudio(nullptr);
    out.reset();  // closes the device: the file is complete
    SetPrefs(nullptr);

    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> pcm(std::filesystem::file_size(file) / 2);
    in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    std::filesystem::remove_all(dir);
    // The music's own samples (16-bit mono after a 44-byte header), to tell the fade from the tune's loud
    // and quiet bars: the gain heard in a stretch is the output's level over the clip's level there.
    std::vector<std::int16_t> clip;
    {
        std::ifstream wav(AudioClip::Load("music_lobby")->Path(), std::ios::binary);
        wav.seekg(44);
        std::vector<char> bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
        clip.resize(bytes.size() / 2);
        std::memcpy(clip.data(), bytes.data(), clip.size() * 2);
    }
    auto offset = [](double seconds) {
        return static_cast<std::uintmax_t>(seconds * kBytesPerSecond) & ~std::uintmax_t{3};
    };
    auto heard = [&](std::uintmax_t from, double a, double b) {
        return Rms(pcm, from + offset(a), from + offset(b));
    };
    // Seconds into the music of a place in the output, and the music's level over a stretch of it.
    auto musicAt = [&](std::uintmax_t byte) { return static_cast<double>(byte - start) / kBytesPerSecond; };
    auto tune = [&](double a, double b) { return Rms(clip, offset(a) / 2, offset(b) / 2); };
    auto gain = [&](std::uintmax_t from, double a, double b) {
        return heard(from, a, b) / tune(musicAt(from) + a, musicAt(from) + b);
    };
    const double first = gain(start, 0.0, 0.2), middle = gain(start, 0.4, 0.6), full = gain(start, 1.1, 1.45);
    const double humming = gain(loopOn, 0.15, 0.5), quiet = gain(soundOff, 0.15, 0.5);
    const double silence = heard(musicOff, 1.25, musicAt(end) - musicAt(musicOff));
    RecordProperty("gains", std::to_string(first) + " " + std::to_string(middle) + " " +
                                std::to_string(full) + " " + std::to_string(humming) + " " +
                                std::to_string(quiet) + " " + std::to_string(silence));
    EXPECT_NEAR(full, 0.1, 0.025) << "the music at a tenth of full volume";
    EXPECT_LT(first, 0.035) << "it starts from silence";
    EXPECT_NEAR(middle, 0.05, 0.02) << "half way up at half a second";
    EXPECT_GT(humming, 0.2) << "the reels' hum at full volume over the music";
    EXPECT_NEAR(quiet, 0.1, 0.025) << "sound off: the hum stopped at once, the music plays on";
    EXPECT_EQ(silence, 0) << "music off: after its fade, nothing at all";
}

}  // namespace
}  // namespace Tarvo
