#pragma once
#include "platform/audio/AudioSource.h"

namespace Tarvo {

// The sounds of windows opening and closing: the window's own clip, or the standard one, 0.2 s after the
// window starts to move.
class WindowSound {
public:
    static constexpr float Delay = 0.2f;
    static void Open(const AudioClipPtr& clip);
    static void Close(const AudioClipPtr& clip);
};

}  // namespace Tarvo
