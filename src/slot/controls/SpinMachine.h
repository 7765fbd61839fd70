#pragma once
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

class RayCaster;

// What the panel and the pay lines need of their machine: a spin press and the reels' probes. The spin
// cycle's controller is one; a check scene without spins has its own.
class SpinMachine : public Component {
public:
    // A press of the spin button outside auto mode (also the first spin of an auto series).
    virtual void SpinPress() = 0;
    virtual int ReelsCount() const = 0;
    // Reel `reel`'s probes, top row first.
    virtual std::vector<RayCaster*> ReelProbes(int reel) const = 0;
    // The stars put on a winning line's symbols; none by default.
    virtual const GameObject* ParticlesStars() const { return nullptr; }
};

}  // namespace Tarvo
