#pragma once
#include "effects/LampRing.h"
#include "platform/ui/Image.h"

namespace TarvoFW {

using namespace Tarvo;

// The lamp ring made of canvas pictures: every picture under it is a lamp, and each gets a lit picture
// stretched over it that fades in and out as the ring's mode says.
class LampsControllerGUI : public LampRing<Image> {
public:
    static void Fields(FieldList<LampsControllerGUI>& f) { f.Inherit<LampRing<Image>>(); }

protected:
    void MakeOverlays() override;
};

}  // namespace TarvoFW
