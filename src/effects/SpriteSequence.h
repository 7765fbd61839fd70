#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// A flip-book: shows its frames one after another on a sprite renderer (its own unless one is given). At
// the end of the last frame it raises onEnd (designers bind it to AnimCallBack.EndCallBack) and either
// starts over or stays on the last frame.
class SpriteSequence : public Component {
public:
    std::vector<SpritePtr> frames;
    float frameRate = 24;  // frames per second
    bool loop = false;
    bool playOnAwake = true;
    Ref<SpriteRenderer> target;
    SceneEvent onEnd;

    static void Fields(FieldList<SpriteSequence>& f) {
        f("frames", &SpriteSequence::frames)("frameRate", &SpriteSequence::frameRate)(
            "loop", &SpriteSequence::loop)("playOnAwake", &SpriteSequence::playOnAwake)(
            "target", &SpriteSequence::target)("onEnd", &SpriteSequence::onEnd);
    }
    static void Methods(MethodList<SpriteSequence>& m) {
        m("Play", &SpriteSequence::Play)("Stop", &SpriteSequence::Stop);
    }

    void OnValidate() override;
    void Awake() override;
    void Update() override;

    void Play();  // from the first frame
    void Stop();  // holds the frame shown
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }

private:
    void Show(int index);
    bool playing_ = false;
    float time_ = 0;
    int frame_ = 0;
};

}  // namespace Tarvo
