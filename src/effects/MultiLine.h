#pragma once
#include "effects/MCurve.h"

namespace Tarvo {

// Straight segments from handle to handle: how a path is drawn while it is being edited.
class MultiLine : public MCurve {
public:
    MultiLine() = default;
    explicit MultiLine(std::vector<Vector3> handles) : MCurve(std::move(handles)) { Rebuild(); }

    Vector3 GetPosition(float dist) const override;
    std::vector<Vector3> GetPositions(int count) const override { return EvenlySpaced(count); }
    void Rebuild() override;
};

}  // namespace Tarvo
