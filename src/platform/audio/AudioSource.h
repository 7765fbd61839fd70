#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Tarvo {

using AudioClipPtr = std::shared_ptr<AudioClip>;

// In scene data a clip is its name under assets/sounds ("coin").
template <>
struct FieldCodec<AudioClipPtr> {
    static void Read(const Json& j, AudioClipPtr& c, FieldContext& ctx);
    static Json Write(const AudioClipPtr& c, FieldContext&) { return c ? Json(c->Name()) : Json(nullptr); }
};

// A player on a scene object: plays, loops and stops a clip at a volume. Whether it is still playing is
// judged from the clip's length and real time, so it reads the same with a sound device and without one.
// A `stream` player uses the output's music stream (one at a time).
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool stream = false;

    static void Fields(FieldList<AudioSource>& f) {
        f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("loop", &AudioSource::loop)(
            "playOnAwake", &AudioSource::playOnAwake)("stream", &AudioSource::stream);
    }
    void OnValidate() override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    bool isPlaying() const;
    void SetVolume(float v);
    float time() const { return elapsed_; }

private:
    int voice_ = 0;
    bool playing_ = false;
    float elapsed_ = 0;
    float appliedVolume_ = -1;
};

}  // namespace Tarvo
