#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// Makes its clip the manager's music on its first frame (a scene with music of its own).
class StartMusic : public Component {
public:
    AudioClipPtr startClip;

    static void Fields(FieldList<StartMusic>& f) { f("startClip", &StartMusic::startClip); }
    void Start() override;
};

}  // namespace Tarvo
