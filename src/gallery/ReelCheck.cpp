/*
 * Builds the reels at Start and then allows one spin at a time. Each reel that starts adds one to
 * a running count and its end callback takes one away; clicks count again at zero.
 */
#include "gallery/ReelCheck.h"

#include "platform/system/Random.h"

namespace Tarvo {

void ReelCheck::Start() {
    for (auto& r : reels)
        if (r) r->CreateSlotCylinder(slotIcons, tileCount, tilePrefab);
}

void ReelCheck::Spin_Click() {
    if (running_ > 0) return;
    ++spins_;
    Log::Write("reels: spin " + std::to_string(spins_));
    // The callbacks run later and may outlive this component, so they hold a Ref and check it.
    Ref<ReelCheck> self = this;
    for (size_t i = 0; i < reels.size(); ++i) {
        SlotGroupBehavior* reel = reels[i].get();
        if (!reel) continue;
        // Counted before the turn is requested, so the callback cannot take the count below zero.
        ++running_;
        int stop = Random().Range(0, static_cast<int>(reel->symbOrder.size()));
        reel->NextRotateCylinderEase(
            mainRotateType, inRotType, outRotType, mainRotateTime, mainRotateTimeRandomize / 100, inRotTime,
            outRotTime, inRotAngle, outRotAngle, stop, [self, i, stop] {
                ReelCheck* me = self.get();
                if (!me) return;
                if (me->stopSound) me->stopSound->Play();
                Log::Write("reels: reel " + std::to_string(i + 1) + " stopped at " + std::to_string(stop));
                if (--me->running_ == 0) Log::Write("reels: all stopped");
            });
    }
}

TARVO_COMPONENT(ReelCheck);

}  // namespace Tarvo
