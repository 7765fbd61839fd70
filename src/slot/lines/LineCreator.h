#pragma once
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

// A hand-shaped path for a pay line's renderer: points in this object's space, first laid through the
// line's probes, optionally running half a reel's spacing past both ends.
class LineCreator : public Component {
public:
    bool curveCreated = false;
    std::vector<Vector3> handlesPositions;
    bool useLineInfoColor = false;
    bool extendLine = false;

    static void Fields(FieldList<LineCreator>& f);

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    void SetInitial();
    void AddPoint(int i);
    void RemovePoint(int i);
    void Display() {}  // the designer's view of the path; nothing to draw in the game
    Color GetLineColor() const;
    std::vector<Vector3> WorldHandles() const;

    void Start() override;

private:
    void CreateInitialCurve();
};

}  // namespace Tarvo
