/*
 * Plays one clip on the current output and keeps its own clock to tell when it ends. Play restarts
 * that clock, and Update advances it, stops a clip that has run out and forwards volume changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Tarvo {

void FieldCodec<AudioClipPtr>::Read(const Json& j, AudioClipPtr& c, FieldContext& ctx) {
    if (j.is_null()) return c.reset();
    if (!j.is_string()) ctx.Fail("expected the name of a sound, got " + std::string(j.type_name()));
    c = AudioClip::Load(j.get<std::string>());
    if (!c) ctx.Fail("no sound '" + j.get<std::string>() + "'");
}

void AudioSource::OnValidate() { volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // Set before the output answers, so an effect that gets voice 0 still runs its clock to the
    // end.
    playing_ = true;
    elapsed_ = 0;
    appliedVolume_ = volume;
    if (stream)
        Audio().PlayMusic(*clip, loop, volume);
    else
        voice_ = Audio().Play(*clip, loop, volume);
}

void AudioSource::Stop() {
    // An idle stream source returns here and so cannot halt music another source started.
    if (!playing_) return;
    playing_ = false;
    if (stream)
        Audio().StopMusic();
    else if (voice_)
        Audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return playing_ && (loop || !clip || elapsed_ < clip->Length()); }

void AudioSource::SetVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Update() {
    if (!playing_) return;
    elapsed_ += Time::unscaledDeltaTime();
    if (!isPlaying()) {
        Stop();
        return;
    }
    // SetVolume only stores the value; a playing source passes it to the output here, on its next
    // update.
    if (volume != appliedVolume_) {
        appliedVolume_ = volume;
        stream ? Audio().SetMusicVolume(volume) : Audio().SetVolume(voice_, volume);
    }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

TARVO_COMPONENT(AudioSource);

}  // namespace Tarvo
