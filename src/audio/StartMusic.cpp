/*
 * Hands startClip to SoundMaster at Start; without a manager or a clip it does nothing.
 */
#include "audio/StartMusic.h"

#include "audio/SoundMaster.h"

namespace Tarvo {

TARVO_COMPONENT(StartMusic);

void StartMusic::Start() {
    SoundMaster* sound = SoundMaster::Instance();
    if (sound && startClip) sound->SetMusicAndPlay(startClip);
}

}  // namespace Tarvo
