#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slot/maths/CycleFigures.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {

enum class CycleMethod { Literal, Decomposition, Pruned };

// The exact full reel cycle of a machine by three methods that give the same integers:
//
//   literal        every stop combination through the live search, one after another (streamed);
//   decomposition  every line alone over the reels' symbol chances, the scatter by its count
//                  distribution; exact only while no pay or free-spin multiplier couples the lines
//                  (a spin pays the product of its lines' multipliers);
//   pruned         a depth-first walk over the stops where each line carries the set of pay rows it
//                  can still match; once no line can win, the rest of the subtree is summed from its
//                  scatter-count distribution in one step, and stops alike on the rows the live lines
//                  still look at are walked as one.
//
// Hit frequency, spread, the top award and the bonus events need every line of a window at once, so
// the decomposition takes them from the pruned walk (left out past its time budget, or above JointLimit
// combinations, where a walk's 64-bit weights would not hold). Jackpot
// odds come from the symbol counts per reel, whatever the method.
class ExactCycle {
public:
    static constexpr std::uint64_t JointLimit = std::numeric_limits<std::uint64_t>::max();

    explicit ExactCycle(const WinEvaluator& eval) : eval_(eval) {}

    // `lines` (the first lines of the machine) and `lineBet` are what the live figures assume. Without
    // `joint`, the decomposition leaves out the figures only a walk gives (the returns come quicker); it
    // also leaves them out when its walk passes `walkSeconds` (`joint` false in the figures then).
    CycleFigures Run(CycleMethod method, int lines, int lineBet, bool joint = true,
                     double walkSeconds = std::numeric_limits<double>::infinity()) const;

    // The pruned walk with some reels held: per entry of `heldStops`, a stop per reel (-1: the reel turns).
    // The combinations are those of the turning reels. What the walks share (the turning reels' groups and,
    // per first held reel, the windows that reach it) is worked out once: `sharedSeconds` says how long
    // that took.
    std::vector<CycleFigures> RunHeld(int lines, int lineBet, const std::vector<std::vector<int>>& heldStops,
                                      double* sharedSeconds = nullptr) const;

    // The pruned walk's work (the same at any lines and line bet), counted ahead of it for at most
    // `seconds`; its Seconds() say how long the walk should take. `held` as for RunHeld.
    WalkWork CountWalk(double seconds = 2, const std::vector<int>& held = {}) const;

    // No multiplier above 1 on a pay row or a scatter row: the lines add up independently.
    bool DecompositionValid() const;
    CycleMethod Fastest() const {
        return DecompositionValid() ? CycleMethod::Decomposition : CycleMethod::Pruned;
    }

    static const char* Name(CycleMethod method);
    static std::optional<CycleMethod> Parse(std::string_view name);

private:
    const WinEvaluator& eval_;
};

}  // namespace Tarvo
