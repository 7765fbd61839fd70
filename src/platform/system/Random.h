#pragma once
#include <cstdint>
#include <memory>

namespace Tarvo {

// Uniform random numbers as the game sees them.
class IRandom {
public:
    virtual ~IRandom() = default;
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// The engine generator: a 64-bit Mersenne Twister with unbiased (rejection) range reduction.
class EngineRandom final : public IRandom {
public:
    explicit EngineRandom(std::uint64_t seed);
    EngineRandom();  // seeded from the system's entropy source
    ~EngineRandom() override;
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The generator the game uses; tests may swap in a scripted one (nullptr restores the engine's).
IRandom& Random();
void SetRandom(IRandom* random);

}  // namespace Tarvo
