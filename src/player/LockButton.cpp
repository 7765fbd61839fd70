#include "player/LockButton.h"

#include "platform/ui/Button.h"
#include "player/SlotPlayer.h"

namespace Tarvo {

TARVO_COMPONENT(LockButton);

void LockButton::Start() { StartRoutine(Decide()); }

Routine LockButton::Decide() {
    // Without the account there is no level to compare with yet.
    while (!SlotPlayer::Instance()) co_await WaitFrame();
    if (auto* button = GetComponent<Button>())
        button->interactable = level <= SlotPlayer::Instance()->Level();
}

}  // namespace Tarvo
