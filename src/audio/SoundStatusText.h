#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A line that tells what the sound manager is doing: the switches, the volume, the music and its level,
// the effects alive and the reels' loop. For check scenes and settings screens.
class SoundStatusText : public Component {
public:
    Ref<Text> label;

    static void Fields(FieldList<SoundStatusText>& f) { f("label", &SoundStatusText::label); }
    void Update() override;
};

}  // namespace Tarvo
