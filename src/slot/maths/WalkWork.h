#pragma once
#include <cstdint>
#include <vector>

namespace Tarvo {

// The work of the pruned walk over a machine's windows, as the walk did it or as counted before it
// starts (ExactCycle::CountWalk).
struct WalkWork {
    std::vector<std::uint64_t> subtrees;  // per reel: the partial windows walked from it (reels 1 to n - 2)
    std::uint64_t lastReelWalks = 0;      // walks over the last reel, which are not remembered
    std::uint64_t groups = 0;             // stop groups tried, every reel
    std::uint64_t lineSteps = 0;          // live lines moved through them
    bool complete = true;                 // false: the count stopped early; the walk does at least this

    // The walk's time from rates measured on a release build (bench/full_cycle and the par-sheet benches).
    double Seconds() const {
        return static_cast<double>(groups) * GroupSeconds + static_cast<double>(lineSteps) * LineSeconds;
    }
    static constexpr double GroupSeconds = 16e-9, LineSeconds = 3.5e-9;

    bool operator==(const WalkWork&) const = default;
};

}  // namespace Tarvo
