/*
 * Passes startClip and delay to SoundMaster at Start; without a manager nothing is asked.
 */
#include "audio/StartSound.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

TARVO_COMPONENT(StartSound);

void StartSound::Start() {
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayClip(delay, startClip);
}

}  // namespace Tarvo
