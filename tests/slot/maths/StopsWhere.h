#pragma once
#include <functional>
#include <vector>

#include "platform/system/Random.h"
#include "slot/maths/WinEvaluator.h"

namespace Tarvo {

// Random stops of the evaluator's machine, drawn until the window they show on `lines` lines gives a result
// `wanted` accepts; empty when `tries` draws found none. `r` keeps the last result.
inline std::vector<int> StopsWhere(const WinEvaluator& eval, IRandom& random, int lines,
                                   const std::function<bool(const SpinResult&)>& wanted, SpinResult& r,
                                   int tries = 100000) {
    std::vector<int> window(eval.CellsCount()), stops;
    for (int t = 0; t < tries; ++t) {
        stops.clear();
        for (int reel = 0; reel < eval.ReelsCount(); ++reel)
            stops.push_back(random.Range(0, static_cast<int>(eval.machine().reels[reel].symbOrder.size())));
        eval.WindowAt(stops, window);
        eval.Search(window, lines, r);
        if (wanted(r)) return stops;
    }
    return {};
}

inline std::vector<int> StopsWhere(const WinEvaluator& eval, IRandom& random, int lines,
                                   const std::function<bool(const SpinResult&)>& wanted, int tries = 100000) {
    SpinResult r;
    return StopsWhere(eval, random, lines, wanted, r, tries);
}

// The first of a fixed run of stop patterns whose window pays nothing on `lines` lines (the same stops in
// every run, whatever the seed); the last pattern tried when none is found.
inline std::vector<int> LosingStops(const WinEvaluator& eval, int lines) {
    std::vector<int> window(eval.CellsCount());
    SpinResult r;
    std::vector<int> stops(static_cast<std::size_t>(eval.ReelsCount()), 0);
    for (int k = 0; k < 1000; ++k) {
        for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = (k * static_cast<int>(i + 3) + 1) % 20;
        eval.WindowAt(stops, window);
        eval.Search(window, lines, r);
        if (!r.HasAnyWinn()) return stops;
    }
    return stops;
}

}  // namespace Tarvo
