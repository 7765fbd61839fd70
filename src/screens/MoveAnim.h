#pragma once
#include "platform/engine/Fields.h"
#include "screens/Position.h"

namespace Tarvo {

// A slide of a window's panel to a named place (world space for the designer's own point).
struct MoveAnim {
    Position toPosition = Position::AsIs;
    float time = 0.2f;
    Vector3 customPosition;
    bool useMask = false;  // the designer's point is where the mask sits

    static void Fields(FieldList<MoveAnim>& f) {
        f("toPosition", &MoveAnim::toPosition)("time", &MoveAnim::time)(
            "customPosition", &MoveAnim::customPosition)("useMask", &MoveAnim::useMask);
    }
};

}  // namespace Tarvo
