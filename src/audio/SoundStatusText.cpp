/*
 * Writes one line about the current sound state into its label at each Update. The switches,
 * volume and effect count come from SoundMaster, the reels' loop from SlotSoundController, and
 * nothing is kept between calls.
 */
#include "audio/SoundStatusText.h"

#include <cstdio>

#include "audio/SlotSoundController.h"

namespace Tarvo {

TARVO_COMPONENT(SoundStatusText);

void SoundStatusText::Update() {
    Text* text = label.get();
    if (!text) return;
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound) {
        text->text = "no sound manager";
        return;
    }
    AudioSource* music = sound->MusicSource();
    // When this is false the line reads "no music at 0.000", even if the source still has a clip.
    const bool musicPlaying = music && music->isPlaying();
    AudioSource* loop =
        SlotSoundController::Instance() ? SlotSoundController::Instance()->LoopSource() : nullptr;
    char line[256];
    // snprintf stops at 255 characters and a terminator, so a long clip name costs the end of the
    // line.
    std::snprintf(line, sizeof line, "sound %s   music %s   volume %.2f   %s at %.3f   effects %d   reels %s",
                  sound->SoundOn() ? "on" : "off", sound->MusicOn() ? "on" : "off", sound->Volume(),
                  musicPlaying && music->clip ? music->clip->Name().c_str() : "no music",
                  musicPlaying ? music->volume : 0.0f, sound->LiveEffectCount(),
                  loop && loop->isPlaying() ? "humming" : "quiet");
    text->text = line;
}

}  // namespace Tarvo
