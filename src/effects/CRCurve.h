#pragma once
#include "effects/MCurve.h"
#include "platform/engine/Fields.h"

namespace Tarvo {

// A uniform Catmull-Rom spline through every handle: it starts exactly at the first and ends exactly at the
// last. Within a segment the parameter follows the chord, so the speed along it is only nearly even.
class CRCurve : public MCurve {
public:
    CRCurve() = default;
    explicit CRCurve(std::vector<Vector3> handles) : MCurve(std::move(handles)) { Rebuild(); }

    // A curve of length 0 (fewer than two distinct handles) is a point: its first control position.
    Vector3 GetPosition(float dist) const override;
    std::vector<Vector3> GetPositions(int count) const override { return EvenlySpaced(count); }
    // Keeps at least three handles.
    void RemovePoint(int selectedIndex) override;
    void Rebuild() override;
};

// In scene data a curve is its handles: {"handlesPositions": [[-1, 0, 0], [0, -1, 0], [1, 0, 0]]}.
template <>
struct FieldCodec<CRCurve> {
    static void Read(const Json& j, CRCurve& c, FieldContext& ctx);
    static Json Write(const CRCurve& c, FieldContext& ctx);
};

}  // namespace Tarvo
