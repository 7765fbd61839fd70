#pragma once
#include <memory>
#include <vector>

#include "slot/RNGType.h"
#include "slot/RandomMT.h"
#include "slot/ReelData.h"

namespace Tarvo {

// Draws one uniform stop per reel, every frame, whether or not a spin runs; a spin takes the stops of
// the frame it starts in.
class RNG {
public:
    RNG(RNGType rngType, std::vector<ReelData> reelsData);

    // Redraws every reel's stop; the slot controller calls it once per frame. Allocates nothing.
    void Update() { (this->*UpdateRNGAction)(); }

    // The live array: the spin cycle may overwrite held reels' entries until the next redraw.
    std::vector<int>& GetRandSymbols() { return randSymb; }

    std::vector<int> randSymb;
    RNGType rngType;
    void (RNG::*UpdateRNGAction)();
    std::vector<ReelData> reelsData;
    std::unique_ptr<RandomMT> randomMT;  // only for MersenneTwister

private:
    void UpdateEngine();
    void UpdateMT();
};

}  // namespace Tarvo
