/*
 * Plays sound through SDL_mixer, or just records the requests when no device opens.
 * OpenAudioOutput chooses between the two, and callers reach the current output through Audio,
 * which SetAudio switches. Effects run on mixer channels and are addressed by voice ids; music has
 * a single stream of its own. The mixer output owns the chunks and music it loads and keeps them
 * for reuse.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <alsa/asoundlib.h>
#define TARVO_HAS_ALSA 1
#endif

#include <algorithm>
#include <map>

#include "platform/system/Log.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

constexpr int kChannels = 32;

// Clamps, scales and rounds: with SDL_mixer's maximum of 128, 0.3 gives 38.4, plus 0.5 is 38.9,
// cut to 38.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class MixerAudio final : public IAudioOutput {
public:
    ~MixerAudio() override {
        // Playback halts before the buffers it reads from are freed, and the device closes last.
        // Null entries left by failed loads are ignored by Mix_FreeChunk.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        // The first -1 asks for any free channel; the last argument counts repeats, so -1 loops
        // forever and 0 plays once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the effect is dropped
        // A channel keeps its volume from the sound before, so it is set on each start.
        Mix_Volume(channel, MixVolume(volume));
        // The low byte holds channel + 1, so an id is never 0, and the start count sits above it:
        // the third start on channel 4 gives (3 << 8) | 5 = 773. The mask keeps the count to 23
        // bits, so the shifted id stays a positive int.
        generation_[channel] = (generation_[channel] + 1) & 0x7FFFFF;
        return (generation_[channel] << 8) | (channel + 1);
    }

    void Stop(int voice) override {
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
    }
    bool IsPlaying(int voice) const override {
        int ch = Channel(voice);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

    void PlayMusic(const AudioClip& clip, bool loop, float volume) override {
        Mix_HaltMusic();
        // Replaying the same path reuses the loaded music; only a different path frees it and
        // loads again.
        if (music_ && musicPath_ != clip.Path()) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
        }
        if (!music_) {
            music_ = Mix_LoadMUS(clip.Path().c_str());
            musicPath_ = clip.Path();
            if (!music_) {
                Log::Write("audio: cannot load music " + clip.Path() + ": " + Mix_GetError());
                return;
            }
        }
        Mix_VolumeMusic(MixVolume(volume));
        // Mix_PlayMusic counts plays, not repeats, so once is 1 here and 0 in Play.
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
            Log::Write(std::string("audio: music: ") + Mix_GetError());
    }
    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
    bool IsMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
    bool Silent() const override { return false; }

private:
    // A voice id names a channel and the start on it, so a stale id never stops a later sound.
    int Channel(int voice) const {
        // Undoes Play's packing: 773 gives channel 4 and start 3. Voice 0 yields -1 and is
        // refused.
        int ch = (voice & 0xFF) - 1;
        if (ch < 0 || ch >= kChannels || (voice >> 8) != generation_[ch]) return -1;
        return ch;
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        if (auto it = chunks_.find(clip.Path()); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().c_str());
        if (!chunk) Log::Write("audio: cannot load " + clip.Path() + ": " + Mix_GetError());
        // A failed load is stored as null too, so the file is tried and logged only once.
        chunks_[clip.Path()] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    int generation_[kChannels] = {};
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

Replaceable<IAudioOutput, SilentAudio> output;

}  // namespace

int SilentAudio::Play(const AudioClip& clip, bool loop, float volume) {
    // At 256 voices the oldest 128 go and firstVoice rises by 128, so the ids already given out
    // still match: from 1 it becomes 129, and the next id is 129 + 129 - 1 = 257.
    if (voices.size() >= kRemembered) {
        size_t drop = kRemembered / 2;
        voices.erase(voices.begin(), voices.begin() + static_cast<long>(drop));
        firstVoice += static_cast<int>(drop);
    }
    voices.push_back({clip.Name(), loop, volume, true});
    return firstVoice + static_cast<int>(voices.size()) - 1;
}

int SilentAudio::Index(int voice) const {
    // Forgotten ids and 0 come out negative, so the callers ignore them.
    int i = voice - firstVoice;
    return i >= 0 && i < static_cast<int>(voices.size()) ? i : -1;
}

void SilentAudio::Stop(int voice) {
    if (int i = Index(voice); i >= 0) voices[static_cast<size_t>(i)].playing = false;
}

void SilentAudio::SetVolume(int voice, float volume) {
    if (int i = Index(voice); i >= 0) voices[static_cast<size_t>(i)].volume = volume;
}

bool SilentAudio::IsPlaying(int voice) const {
    int i = Index(voice);
    return i >= 0 && voices[static_cast<size_t>(i)].playing;
}

void SilentAudio::PlayMusic(const AudioClip& clip, bool, float volume) {
    music = clip.Name();
    musicVolume = volume;
    musicPlaying = true;
}

#ifdef TARVO_HAS_ALSA
namespace {
// ALSA writes its own lines to stderr when it finds no card; our one log line says it instead.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace
#endif

std::unique_ptr<IAudioOutput> OpenAudioOutput() {
#ifdef TARVO_HAS_ALSA
    // Installed before SDL starts audio, since that is when ALSA looks for a card.
    snd_lib_error_set_handler(QuietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
        return std::make_unique<SilentAudio>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Write(std::string("audio: no sound device (") + Mix_GetError() + "), playing silent");
        // The subsystem did start, so it is shut down here; after a successful open the MixerAudio
        // destructor does it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    // The count matches the size of generation_, which channel numbers index.
    Mix_AllocateChannels(kChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Write(std::string("audio: playing through ") + (driver ? driver : "an unknown driver"));
    return std::make_unique<MixerAudio>();
}

IAudioOutput& Audio() { return output.Get(); }
void SetAudio(IAudioOutput* replacement) { output.Set(replacement); }

}  // namespace Tarvo
