#pragma once
#include "platform/engine/Core.h"

namespace TarvoFW {

using namespace Tarvo;

// A designer helper: lays the sectors under it out on a circle, sector i of n at 90 - (360 / n) * i degrees,
// `dist` from the centre and turned by the same angle.
class SetTextPosition : public Component {
public:
    float dist = 2.5f;

    static void Fields(FieldList<SetTextPosition>& f) { f("dist", &SetTextPosition::dist); }
    static void Methods(MethodList<SetTextPosition>& m) { m("SetPostion", &SetTextPosition::SetPostion); }

    void SetPostion();
};

}  // namespace TarvoFW
