#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// Plays a click when the Button on its object is clicked: its own clip, or the manager's default click.
class ButtonClickSound : public Component {
public:
    AudioClipPtr clickSound;

    static void Fields(FieldList<ButtonClickSound>& f) { f("clickSound", &ButtonClickSound::clickSound); }
    static void Methods(MethodList<ButtonClickSound>& m) { m("ClickSound", &ButtonClickSound::ClickSound); }

    void Start() override;
    void ClickSound();

private:
    Subscription onClick_;
};

}  // namespace Tarvo
