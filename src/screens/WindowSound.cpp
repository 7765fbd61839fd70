#include "screens/WindowSound.h"

namespace Tarvo {

// SOUND: play through the sound manager once it is here: PlayClip(Delay, clip) when a clip is given,
// else SoundPlayOpenWindow(Delay) / SoundPlayCloseWindow(Delay).
void WindowSound::Open(const AudioClipPtr& clip) { (void)clip; }

void WindowSound::Close(const AudioClipPtr& clip) { (void)clip; }

}  // namespace Tarvo
