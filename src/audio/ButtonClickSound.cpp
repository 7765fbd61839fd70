/*
 * Subscribes to the object's Button in Start and answers a click by handing a clip to SoundMaster
 * with no delay; without a manager the click stays silent.
 */
#include "audio/ButtonClickSound.h"

#include "audio/SoundMaster.h"
#include "platform/ui/Button.h"

namespace Tarvo {

TARVO_COMPONENT(ButtonClickSound);

void ButtonClickSound::Start() {
    if (auto* button = GetComponent<Button>())
        onClick_ = button->onClick.AddListener([this] { ClickSound(); });
}

void ButtonClickSound::ClickSound() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) return;
    if (clickSound)
        sound->PlayClip(0, clickSound);
    else
        sound->PlayClip(0, sound->buttonClick);
}

}  // namespace Tarvo
