#pragma once
#include "platform/engine/Core.h"

namespace TarvoFW {

using namespace Tarvo;

class WheelController;

// Runs a wheel that stays on screen: every spin pays its coins and the wheel can be spun again.
class WheelStarter : public Component {
public:
    Ref<WheelController> wheelController;

    static void Fields(FieldList<WheelStarter>& f) { f("wheelController", &WheelStarter::wheelController); }

    void Start() override;

private:
    Routine Begin();
    Subscription result_;
};

}  // namespace TarvoFW
