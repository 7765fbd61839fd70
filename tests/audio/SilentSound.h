#pragma once
#include "platform/audio/AudioOutput.h"
#include "platform/prefs/MemoryPrefs.h"

namespace Tarvo {

// The silent output and an in-memory store for one test, the game's own put back when it ends.
struct SilentSound {
    SilentAudio out;
    MemoryPrefs prefs;
    SilentSound() {
        SetAudio(&out);
        SetPrefs(&prefs);
    }
    ~SilentSound() {
        SetPrefs(nullptr);
        SetAudio(nullptr);
    }
    SilentSound(const SilentSound&) = delete;
    SilentSound& operator=(const SilentSound&) = delete;
};

}  // namespace Tarvo
