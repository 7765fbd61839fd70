#pragma once
#include <optional>
#include <ostream>
#include <string>

#include <vector>

#include "BonusPrizes.h"
#include "slot/maths/CycleFigures.h"
#include "slot/maths/LiveSampler.h"
#include "slot/maths/Machine.h"

namespace Tarvo {

// A machine's par sheet: the designer reports, then the exact cycle and a sampling run beside it.
class ParSheet {
public:
    static void Text(std::ostream& out, Machine& machine, const CycleFigures& f, const SampleRun* sample,
                     const std::vector<BonusPrize>& bonuses = {});
    static std::string Json(const Machine& machine, const CycleFigures& f, const SampleRun* sample,
                            const std::vector<BonusPrize>& bonuses = {});

    // What a bonus adds to the return of a paid spin, in % of the total bet: the chance that a spin
    // starts it (at least once: a second start in one spin replaces the first) times its mean prize.
    static double BonusPercent(const CycleFigures& f, const BonusPrize& bonus);

    // "1 in 1 234.5", or "never" when it cannot happen.
    static std::string Odds(std::optional<double> oneIn);
};

}  // namespace Tarvo
