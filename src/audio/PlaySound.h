#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// A clip that scene events play through the manager, after a delay.
class PlaySound : public Component {
public:
    AudioClipPtr clip;
    float delay = 0;

    static void Fields(FieldList<PlaySound>& f) { f("clip", &PlaySound::clip)("delay", &PlaySound::delay); }
    static void Methods(MethodList<PlaySound>& m) { m("PlayClip", &PlaySound::PlayClip); }

    void PlayClip();
};

}  // namespace Tarvo
