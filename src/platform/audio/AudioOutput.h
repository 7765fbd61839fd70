#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Tarvo {

// Where sound goes: voices for effects (several at once) and one music stream.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Starts a clip at a volume in [0, 1]; returns a voice id, or 0 when it could not start.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual bool Silent() const = 0;
};

// What a silent output was asked to do, for tests and headless runs. Voices end when told to stop; whether a
// clip has run out is for the player to judge from the clip's length and the game's clock.
class SilentAudio final : public IAudioOutput {
public:
    static constexpr size_t kRemembered = 256;
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 0;
        bool playing = false;
    };
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override { musicPlaying = false; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool IsMusicPlaying() const override { return musicPlaying; }
    bool Silent() const override { return true; }

    // Voices by id: voices[id - firstVoice]. A long silent run forgets old ones (their players keep their
    // own state), so the list stays short.
    std::vector<Voice> voices;
    int firstVoice = 1;
    std::string music;
    float musicVolume = 0;
    bool musicPlaying = false;

private:
    int Index(int voice) const;  // into voices, or -1
};

// Opens the sound device through SDL_mixer. With no device (or SDL_AUDIODRIVER=dummy and no mixer), the game
// runs silent: one log line, and a SilentAudio comes back instead.
std::unique_ptr<IAudioOutput> OpenAudioOutput();

// The output the game plays through; a silent one until the backend sets a real one.
IAudioOutput& Audio();
void SetAudio(IAudioOutput* output);  // nullptr restores the silent one

}  // namespace Tarvo
