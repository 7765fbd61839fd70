#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// Plays a clip through the manager on its first frame, after a delay.
class StartSound : public Component {
public:
    AudioClipPtr startClip;
    float delay = 0;

    static void Fields(FieldList<StartSound>& f) {
        f("startClip", &StartSound::startClip)("delay", &StartSound::delay);
    }
    void Start() override;
};

}  // namespace Tarvo
