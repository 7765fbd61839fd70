/*
 * Passes its clip and delay to the SoundMaster, if one exists.
 */
#include "audio/PlaySound.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

TARVO_COMPONENT(PlaySound);

void PlaySound::PlayClip() {
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayClip(delay, clip);
}

}  // namespace Tarvo
