/*
 * Turns a fill into a count of lit segments and enables that many images from the front.
 */
#include "screens/ProgressBarSlider.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

int ProgressBarSlider::LitSegments(float f) {
    if (!(f > 0)) return 0;  // also NaN
    // The small addend absorbs float error: 0.79999995 gives 7.9999995, then about 8.0001, and
    // floors to 8.
    return static_cast<int>(std::clamp(std::floor(static_cast<double>(f) * 10 + 1e-4), 0.0, 10.0));
}

void ProgressBarSlider::SetFillAmount(float f) {
    const int n = LitSegments(f);
    for (std::size_t i = 0; i < full.size(); ++i)
        if (full[i]) full[i]->SetEnabled(static_cast<int>(i) + 1 <= n);
}

TARVO_COMPONENT(ProgressBarSlider);

}  // namespace Tarvo
