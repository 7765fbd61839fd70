/*
 * Draws numbers from a Mersenne Twister held behind a pointer, and hands out the process-wide
 * generator. Random() returns the replacement if one is set, else an engine seeded on first use.
 * Nothing here locks, so threads must not draw from the same generator at once.
 */
#include "platform/system/Random.h"

#include <algorithm>
#include <random>

namespace Tarvo {

struct EngineRandom::Impl {
    std::mt19937_64 engine;
};

EngineRandom::EngineRandom(std::uint64_t seed) : impl_(std::make_unique<Impl>()) { impl_->engine.seed(seed); }

EngineRandom::EngineRandom() : impl_(std::make_unique<Impl>()) {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    impl_->engine.seed(seq);
}

EngineRandom::~EngineRandom() = default;

int EngineRandom::Range(int minInclusive, int maxExclusive) {
    // The distribution requires its lower bound not to exceed its upper one. Its upper bound is
    // inclusive, hence the -1 below: Range(0, 6) draws 0 to 5.
    if (maxExclusive <= minInclusive) return minInclusive;
    // uniform_int_distribution reduces by rejection, so no stop is favoured
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(impl_->engine);
}

float EngineRandom::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    // Guards the documented upper bound against rounding in float arithmetic.
    return std::min(d(impl_->engine), maxInclusive);
}

namespace {
IRandom* current = nullptr;
}

IRandom& Random() {
    static EngineRandom engine;
    return current ? *current : engine;
}

void SetRandom(IRandom* random) { current = random; }

}  // namespace Tarvo
