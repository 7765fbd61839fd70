/*
 * Samples a path of straight segments by finding the segment that holds a distance and
 * interpolating inside it.
 */
#include "effects/MultiLine.h"

#include <algorithm>

namespace Tarvo {

void MultiLine::Rebuild() {
    controlPositions = handlesPositions;
    MeasureControls();
}

Vector3 MultiLine::GetPosition(float dist) const {
    if (controlPositions.empty()) return {};
    const float length = Length();
    if (!(dist > 0) || !(length > 0)) return controlPositions.front();
    if (dist >= length) return controlPositions.back();
    // The checks above leave 0 < dist < length, so an entry on each side exists. Distances 0, 3, 7
    // and dist 4 give k = 2, t = 0.25.
    auto it = std::upper_bound(distances.begin(), distances.end(), dist);
    const auto k = static_cast<std::size_t>(it - distances.begin());  // 1 .. n - 1
    const float span = distances[k] - distances[k - 1];
    const float t = span > 0 ? (dist - distances[k - 1]) / span : 0;
    return Vector3::Lerp(controlPositions[k - 1], controlPositions[k], t);
}

}  // namespace Tarvo
