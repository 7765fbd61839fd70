#pragma once
#include <optional>
#include <string>

#include "slot/maths/LiveSampler.h"

namespace Tarvo {

// The sampled return as it settles, on a log scale of spins, beside the exact return.
class SvgPlot {
public:
    static std::string Draw(const std::string& title, const SampleRun& run,
                            std::optional<double> exactPercent);
};

}  // namespace Tarvo
