#include "wheel/PointerBehavior.h"

#include "audio/SoundMaster.h"

namespace TarvoFW {

void PointerBehavior::Start() {
    audio_ = GetComponent<AudioSource>();
    if (audio_ && pointerHit) {
        SoundMaster* m = SoundMaster::Instance();
        audio_->volume = m ? m->Volume() : 1.0f;
        audio_->clip = pointerHit;
    }
}

void PointerBehavior::Hithandler() {
    // The tick follows the sound switch too, like the wheel's own sounds.
    SoundMaster* m = SoundMaster::Instance();
    if (m && !m->SoundOn()) return;
    if (pointerHit && audio_ && !audio_->isPlaying()) audio_->Play();
}

TARVO_COMPONENT(PointerBehavior);

}  // namespace TarvoFW
