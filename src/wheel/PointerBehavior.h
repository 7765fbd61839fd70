#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace TarvoFW {

using namespace Tarvo;

// The pointer's tick: played each time a sector passes under the flap.
class PointerBehavior : public Component {
public:
    AudioClipPtr pointerHit;

    static void Fields(FieldList<PointerBehavior>& f) { f("pointerHit", &PointerBehavior::pointerHit); }
    static void Methods(MethodList<PointerBehavior>& m) { m("Hithandler", &PointerBehavior::Hithandler); }

    void Start() override;
    void Hithandler();

private:
    Ref<AudioSource> audio_;
};

}  // namespace TarvoFW
