/*
 * Spaces the child transforms evenly on a circle in the local XY plane, clockwise from the top,
 * and turns each to its own angle.
 */
#include "wheel/LampsPositions.h"

#include <cmath>

namespace TarvoFW {

TARVO_COMPONENT(LampsPositions);

void LampsPositions::SetPostion() {
    transform().SetLocalPosition({0, 0, 0});
    const std::size_t n = transform().childCount();
    if (n == 0) return;
    const float step = 360.0f / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        Transform* lamp = transform().GetChild(i);
        // With 4 children the step is 90, giving 45, -45, -135 and -225 degrees: the half step
        // puts a sector boundary, not a lamp, at the top.
        const float angle = 90.0f - step / 2 - step * static_cast<float>(i);
        const float rad = angle * 3.14159265358979f / 180.0f;
        lamp->SetLocalPosition({dist * std::cos(rad), dist * std::sin(rad), lamp->localPosition().z});
        lamp->SetLocalEulerAngles({0, 0, angle});
    }
}

}  // namespace TarvoFW
