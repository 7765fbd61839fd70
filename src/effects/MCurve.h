#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace Tarvo {

// A path through designer-placed handles, in the curve's local space. The handles are what designers edit;
// control positions and their running distances are derived from them by each kind of curve.
class MCurve {
public:
    std::vector<Vector3> handlesPositions;
    std::vector<Vector3> controlPositions;
    std::vector<float> distances;  // distance along the path at each control position

    MCurve() = default;
    explicit MCurve(std::vector<Vector3> handles) : handlesPositions(std::move(handles)) {}
    virtual ~MCurve() = default;

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }

    virtual Vector3 GetPosition(float dist) const;
    // `count` points evenly spaced along the path, both ends included.
    virtual std::vector<Vector3> GetPositions(int count) const;

    // Inserts, after handle `selectedIndex`, the midpoint between it and the next (the last one's next is
    // the first).
    void AddPoint(int selectedIndex);
    void AddPoint(Vector3 position);
    void ChangePoint(int selectedIndex, Vector3 position);
    virtual void RemovePoint(int selectedIndex);
    Vector3 GetHandlePosition(int index) const;

    // -1 (any negative) is the last of `count`, `count` wraps to 0, anything past it to 1.
    static int ClampListPos(int pos, int count);

protected:
    virtual void Rebuild() {}
    // Running distances over the control positions.
    void MeasureControls();
    std::vector<Vector3> EvenlySpaced(int count) const;
    bool ValidHandle(int index) const { return index >= 0 && index < HandlesCount(); }
};

}  // namespace Tarvo
