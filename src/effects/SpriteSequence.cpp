/*
 * Derives the frame to show from accumulated time, so a slow update skips frames instead of
 * delaying the sequence. Play resets the clock and shows the first frame at once; Update then
 * advances until the cycle ends or Stop is called.
 */
#include "effects/SpriteSequence.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

void SpriteSequence::OnValidate() {
    if (!(frameRate > 0)) frameRate = 1;
}

void SpriteSequence::Awake() {
    if (!target) target = GetComponent<SpriteRenderer>();
    if (playOnAwake) Play();
}

void SpriteSequence::Play() {
    playing_ = !frames.empty();
    time_ = 0;
    Show(0);
}

void SpriteSequence::Stop() { playing_ = false; }

void SpriteSequence::Show(int index) {
    frame_ = index;
    if (target && index >= 0 && index < static_cast<int>(frames.size()) && frames[index])
        target->sprite = frames[index];
}

void SpriteSequence::Update() {
    if (!playing_) return;
    const int count = static_cast<int>(frames.size());
    if (count == 0) {
        playing_ = false;
        return;
    }
    time_ += Time::deltaTime();
    // 12 frames at 24 per second last 0.5 s; at 0.3 s the index is 7.
    const float cycle = count / frameRate;
    if (time_ < cycle) {
        Show(std::min(static_cast<int>(time_ * frameRate), count - 1));
        return;
    }
    if (loop) {
        // The remainder carries over, so 0.55 s becomes 0.05 s and shows frame 1. A step spanning
        // several cycles still raises onEnd once.
        time_ = std::fmod(time_, cycle);
        Show(std::min(static_cast<int>(time_ * frameRate), count - 1));
    } else {
        playing_ = false;
        Show(count - 1);
    }
    onEnd.Invoke();  // last: a listener may destroy this object
}

TARVO_COMPONENT(SpriteSequence);

}  // namespace Tarvo
