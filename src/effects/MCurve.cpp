/*
 * Edits a path's handles and supplies the distance arithmetic that concrete curves build on. Each
 * accepted edit changes the handles and then calls the virtual Rebuild, where a curve refreshes
 * its derived points and distances. Sampling then goes through the virtual GetPosition, so it
 * relies on that refresh. Edits with an invalid index leave everything as it was.
 */
#include "effects/MCurve.h"

#include <string>

#include "platform/system/Log.h"

namespace Tarvo {

Vector3 MCurve::GetPosition(float) const { return {}; }

std::vector<Vector3> MCurve::GetPositions(int) const { return {}; }

std::vector<Vector3> MCurve::EvenlySpaced(int count) const {
    std::vector<Vector3> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    // A single point is the start of the path; the general formula would divide by count - 1 = 0.
    if (count == 1) {
        out.push_back(GetPosition(0));
        return out;
    }
    // Length 10 and count 5 give distances 0, 2.5, 5, 7.5 and 10. The last one uses length itself,
    // so rounding can't miss the end.
    const float length = Length();
    for (int k = 0; k < count; ++k)
        out.push_back(GetPosition(k == count - 1 ? length : length * static_cast<float>(k) / (count - 1)));
    return out;
}

void MCurve::AddPoint(int selectedIndex) {
    if (!ValidHandle(selectedIndex)) return;
    Log::Write("Add point: " + std::to_string(selectedIndex));
    const Vector3 a = handlesPositions[selectedIndex];
    // For the last of 4 handles, index 4 equals the count and wraps to 0, so the midpoint towards
    // the first handle is appended.
    const Vector3 b = handlesPositions[ClampListPos(selectedIndex + 1, HandlesCount())];
    handlesPositions.insert(handlesPositions.begin() + selectedIndex + 1, (a + b) * 0.5f);
    Rebuild();
}

void MCurve::AddPoint(Vector3 position) {
    handlesPositions.push_back(position);
    Rebuild();
}

void MCurve::ChangePoint(int selectedIndex, Vector3 position) {
    if (!ValidHandle(selectedIndex)) return;
    handlesPositions[selectedIndex] = position;
    Rebuild();
}

void MCurve::RemovePoint(int selectedIndex) {
    if (!ValidHandle(selectedIndex)) return;
    Log::Write("Remove point: " + std::to_string(selectedIndex));
    handlesPositions.erase(handlesPositions.begin() + selectedIndex);
    Rebuild();
}

Vector3 MCurve::GetHandlePosition(int index) const {
    return ValidHandle(index) ? handlesPositions[index] : Vector3{};
}

int MCurve::ClampListPos(int pos, int count) {
    if (pos < 0) return count - 1;
    if (pos == count) return 0;
    if (pos > count) return 1;
    return pos;
}

void MCurve::MeasureControls() {
    const std::size_t n = controlPositions.size();
    distances.assign(n, 0);
    for (std::size_t k = 1; k < n; ++k)
        distances[k] = distances[k - 1] + Vector3::Distance(controlPositions[k - 1], controlPositions[k]);
}

}  // namespace Tarvo
