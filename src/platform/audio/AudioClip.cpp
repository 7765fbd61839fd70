/*
 * Turns a sound name into a shared clip, reading the WAV only to measure it. Clips are cached
 * under the exact name given; a failure is not cached, so the next call tries the file again.
 */
#include "platform/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <map>
#include <mutex>

#include "platform/engine/Assets.h"
#include "platform/system/Log.h"

namespace Tarvo {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    static std::mutex mutex;
    // Never freed, so it still exists during static destruction.
    static auto* cache = new std::map<std::string, std::shared_ptr<AudioClip>>();
    std::lock_guard lock(mutex);
    if (auto it = cache->find(name); it != cache->end()) return it->second;
    bool isPath = name.find('/') != std::string::npos || name.ends_with(".wav");
    std::string path = isPath ? name : Assets::Find("sounds/" + name + ".wav");
    if (path.empty()) {
        Log::Write("audio: no sounds/" + name + ".wav (the build makes them)");
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        Log::Write("audio: cannot read " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_FreeWAV(buffer);
    // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last 1 second.
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    float length =
        frameBytes > 0 && spec.freq > 0 ? static_cast<float>(bytes) / frameBytes / spec.freq : 0.0f;
    auto clip = std::make_shared<AudioClip>(name, path, length);
    (*cache)[name] = clip;
    return clip;
}

}  // namespace Tarvo
