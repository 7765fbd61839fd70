/*
 * Keeps a path of handle points in local space, laid through the parent line's probes and then
 * open to point edits. curveCreated guards the laying: Start leaves a finished path alone, while
 * SetInitial clears the flag and rebuilds, which drops the edits. A renderer that needs the path
 * before Start has run calls SetInitial itself and reads the points through WorldHandles.
 */
#include "slot/lines/LineCreator.h"

#include "slot/lines/LineBehavior.h"
#include "slot/reels/RayCaster.h"

namespace Tarvo {

TARVO_COMPONENT(LineCreator);

void LineCreator::Fields(FieldList<LineCreator>& f) {
    f("curveCreated", &LineCreator::curveCreated)("handlesPositions", &LineCreator::handlesPositions)(
        "useLineInfoColor", &LineCreator::useLineInfoColor)("extendLine", &LineCreator::extendLine);
}

void LineCreator::Start() { CreateInitialCurve(); }

void LineCreator::SetInitial() {
    curveCreated = false;
    CreateInitialCurve();
}

void LineCreator::CreateInitialCurve() {
    if (curveCreated) return;
    Log::Write("create initial curve");
    // the renderer sits under its line
    LineBehavior* line = GetComponentInParent<LineBehavior>();
    // Without a parent line curveCreated stays false, so a later call can try again.
    if (!line) return;
    handlesPositions.clear();
    for (auto& r : line->rayCasters)
        if (r) handlesPositions.push_back(transform().InverseTransformPoint(r->transform().position()));
    if (handlesPositions.size() >= 2 && extendLine) {
        Vector3 first = handlesPositions.front(), second = handlesPositions[1],
                last = handlesPositions.back();
        // The spacing of the first two points serves both ends: x of 0, 2, 4 gives half = -1, so
        // the added ends land at -1 and 5.
        float half = (first.x - second.x) / 2;
        handlesPositions.insert(handlesPositions.begin(), {first.x + half, first.y, first.z});
        handlesPositions.push_back({last.x - half, last.y, last.z});
    }
    curveCreated = true;
}

void LineCreator::AddPoint(int i) {
    Log::Write("Add point: " + std::to_string(i));
    // The new point goes midway between i and i + 1, so the last index is refused: with 3 points
    // only 0 and 1 are accepted.
    if (i < 0 || i + 1 >= HandlesCount()) return;
    handlesPositions.insert(handlesPositions.begin() + i + 1,
                            (handlesPositions[i] + handlesPositions[i + 1]) * 0.5f);
}

void LineCreator::RemovePoint(int i) {
    Log::Write("Remove point: " + std::to_string(i));
    if (i < 0 || i >= HandlesCount()) return;
    handlesPositions.erase(handlesPositions.begin() + i);
}

Color LineCreator::GetLineColor() const {
    LineBehavior* line = GetComponent<LineBehavior>();
    return useLineInfoColor && line ? line->lineInfoColor : Color::White();
}

std::vector<Vector3> LineCreator::WorldHandles() const {
    std::vector<Vector3> out;
    for (Vector3 p : handlesPositions) out.push_back(transform().TransformPoint(p));
    return out;
}

}  // namespace Tarvo
