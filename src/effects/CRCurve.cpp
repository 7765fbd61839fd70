/*
 * Finds points on a Catmull-Rom spline by distance travelled. Rebuild turns the handles into
 * control positions and has them measured; GetPosition looks up the segment in distances and
 * blends four neighbouring controls. After handlesPositions changes, Rebuild must run before the
 * next GetPosition.
 */
#include "effects/CRCurve.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {

namespace {

float InverseLerp(float a, float b, float v) {
    return a != b ? std::clamp((v - a) / (b - a), 0.0f, 1.0f) : 0;
}

}  // namespace

void CRCurve::Rebuild() {
    controlPositions.clear();
    // A segment needs a neighbour on either side, so the end handles are doubled: A, B, C become
    // A, A, B, C, C.
    if (!handlesPositions.empty()) {
        controlPositions.push_back(handlesPositions.front());
        controlPositions.insert(controlPositions.end(), handlesPositions.begin(), handlesPositions.end());
        controlPositions.push_back(handlesPositions.back());
    }
    MeasureControls();
}

void CRCurve::RemovePoint(int selectedIndex) {
    if (HandlesCount() > 3) MCurve::RemovePoint(selectedIndex);
}

Vector3 CRCurve::GetPosition(float dist) const {
    const int n = static_cast<int>(controlPositions.size());
    if (n == 0) return {};
    const float length = Length();
    if (!(length > 0)) return controlPositions[0];
    if (!std::isfinite(dist)) dist = 0;
    // A dist equal to the length is left alone so that it gives the end and not the start. Other
    // values wrap: on a length of 10, 12 becomes 2 and -3 becomes 7.
    if (dist != length) {
        dist = std::fmod(dist, length);
        if (dist < 0) dist += length;
        if (dist >= length) dist = 0;  // a negative sliver rounds up to the length itself
    }
    // If no entry exceeds dist, i stays n and the segment lies between the two copies of the last
    // handle. Their distances are equal, so t is 0 and the result is that handle.
    int i = n;
    for (int k = 1; k < n; ++k)
        if (dist < distances[k - 1]) {
            i = k;
            break;
        }
    auto at = [&](int k) { return ((k % n) + n) % n; };
    const float t = InverseLerp(distances[at(i - 2)], distances[at(i - 1)], dist);
    const Vector3 p0 = controlPositions[at(i - 3)], p1 = controlPositions[at(i - 2)],
                  p2 = controlPositions[at(i - 1)], p3 = controlPositions[at(i)];
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (-p0 + p1 * 3 - p2 * 3 + p3) * t3) *
           0.5f;
}

void FieldCodec<CRCurve>::Read(const Json& j, CRCurve& c, FieldContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_object()) ctx.Fail("expected a curve like {\"handlesPositions\": [...]}");
    for (auto& [key, value] : j.items()) {
        if (key != "handlesPositions") ctx.Fail("unknown field '" + key + "'");
        FieldScope scope(ctx, key);
        FieldCodec<std::vector<Vector3>>::Read(value, c.handlesPositions, ctx);
    }
    // Only the handles are stored, so everything derived from them is made anew here.
    c.Rebuild();
}

Json FieldCodec<CRCurve>::Write(const CRCurve& c, FieldContext& ctx) {
    return Json{{"handlesPositions", FieldCodec<std::vector<Vector3>>::Write(c.handlesPositions, ctx)}};
}

}  // namespace Tarvo
