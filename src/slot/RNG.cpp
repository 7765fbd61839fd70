/*
 * Fills one stop per reel from the generator picked at construction, reached through a member
 * pointer so that a redraw need not test the type.
 */
#include "slot/RNG.h"

#include "platform/system/Random.h"

namespace Tarvo {

RNG::RNG(RNGType rngType, std::vector<ReelData> reelsData)
    : randSymb(reelsData.size(), 0),
      rngType(rngType),
      UpdateRNGAction(&RNG::UpdateEngine),
      reelsData(std::move(reelsData)) {
    if (rngType == RNGType::MersenneTwister) {
        randomMT = std::make_unique<RandomMT>();
        UpdateRNGAction = &RNG::UpdateMT;
    }
}

void RNG::UpdateEngine() {
    auto& random = Random();
    for (std::size_t i = 0; i < randSymb.size(); ++i) randSymb[i] = random.Range(0, reelsData[i].Length());
}

void RNG::UpdateMT() {
    // RandomRange includes its upper bound, hence Length() - 1. An absent strip gives the empty
    // range 0 to -1 and so stop 0.
    for (std::size_t i = 0; i < randSymb.size(); ++i)
        randSymb[i] = randomMT->RandomRange(0, reelsData[i].Length() - 1);
}

}  // namespace Tarvo
