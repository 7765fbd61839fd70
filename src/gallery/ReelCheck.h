#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "slot/SlotIcon.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "tween/EaseAnim.h"

namespace Tarvo {

// The reel check scene's machine: builds its reels and turns them to random stops when the spin button
// is clicked (its clickEvent is bound to Spin_Click), with a click as each one lands.
class ReelCheck : public Component {
public:
    std::vector<SlotIcon> slotIcons;
    Template tilePrefab;
    int tileCount = 30;
    std::vector<Ref<SlotGroupBehavior>> reels;
    EaseAnim mainRotateType = EaseAnim::EaseInOutSine;
    EaseAnim inRotType = EaseAnim::EaseOutSine;
    EaseAnim outRotType = EaseAnim::EaseOutBack;
    float mainRotateTime = 1.6f;
    float mainRotateTimeRandomize = 5;  // percent
    float inRotTime = 0.15f;
    float outRotTime = 0.25f;
    float inRotAngle = 6;
    float outRotAngle = 6;
    Ref<AudioSource> stopSound;

    static void Fields(FieldList<ReelCheck>& f) {
        f("slotIcons", &ReelCheck::slotIcons)("tilePrefab", &ReelCheck::tilePrefab)(
            "tileCount", &ReelCheck::tileCount)("reels", &ReelCheck::reels)(
            "mainRotateType", &ReelCheck::mainRotateType)("inRotType", &ReelCheck::inRotType)(
            "outRotType", &ReelCheck::outRotType)("mainRotateTime", &ReelCheck::mainRotateTime)(
            "mainRotateTimeRandomize", &ReelCheck::mainRotateTimeRandomize)(
            "inRotTime", &ReelCheck::inRotTime)("outRotTime", &ReelCheck::outRotTime)(
            "inRotAngle", &ReelCheck::inRotAngle)("outRotAngle", &ReelCheck::outRotAngle)(
            "stopSound", &ReelCheck::stopSound);
    }
    static void Methods(MethodList<ReelCheck>& m) { m("Spin_Click", &ReelCheck::Spin_Click); }

    void Start() override;
    // Turns every reel to a random stop; a click while they turn is ignored.
    void Spin_Click();
    int spins() const { return spins_; }
    bool Spinning() const { return running_ > 0; }

private:
    int spins_ = 0;
    int running_ = 0;
};

}  // namespace Tarvo
