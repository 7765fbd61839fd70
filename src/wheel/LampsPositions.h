#pragma once
#include "platform/engine/Core.h"

namespace TarvoFW {

using namespace Tarvo;

// A designer helper: lays its child lamps out on a ring around itself, each centred in its sector and turned
// to face out. Lamp i of n sits at 90 - (360 / n) / 2 - (360 / n) * i degrees, `dist` from the centre.
//     {"type": "LampsPositions", "fields": {"dist": 7}}   then call SetPostion
class LampsPositions : public Component {
public:
    float dist = 7;

    static void Fields(FieldList<LampsPositions>& f) { f("dist", &LampsPositions::dist); }
    static void Methods(MethodList<LampsPositions>& m) { m("SetPostion", &LampsPositions::SetPostion); }

    void SetPostion();
};

}  // namespace TarvoFW
