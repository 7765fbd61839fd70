/*
 * Picks the sound for a window move: the caller's clip if there is one, else the standard open or
 * close sound, with the same delay.
 */
#include "screens/WindowSound.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

namespace {

void Play(const AudioClipPtr& clip, bool opening) {
    SoundMaster* sound = SoundMaster::Instance();
    // Without a sound master the window moves silently.
    if (!sound) return;
    if (clip)
        sound->PlayClip(WindowSound::Delay, clip);
    else if (opening)
        sound->SoundPlayOpenWindow(WindowSound::Delay);
    else
        sound->SoundPlayCloseWindow(WindowSound::Delay);
}

}  // namespace

void WindowSound::Open(const AudioClipPtr& clip) { Play(clip, true); }

void WindowSound::Close(const AudioClipPtr& clip) { Play(clip, false); }

}  // namespace Tarvo
