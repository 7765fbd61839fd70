#include "screens/WindowSound.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

void WindowSound::Open(const AudioClipPtr& clip) {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    if (clip)
        sound->PlayClip(Delay, clip);
    else
        sound->SoundPlayOpenWindow(Delay);
}

void WindowSound::Close(const AudioClipPtr& clip) {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    if (clip)
        sound->PlayClip(Delay, clip);
    else
        sound->SoundPlayCloseWindow(Delay);
}

}  // namespace Tarvo
