#pragma once
#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace Tarvo {

// One row of the scatter pay table: pays for exactly `scattersCount` scatter symbols anywhere in the window.
class ScatterPay {
public:
    int scattersCount = 3;
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    std::shared_ptr<Event<>> WinEvent = std::make_shared<Event<>>();  // raised after the win is paid

    static void Fields(FieldList<ScatterPay>& f) {
        f("scattersCount", &ScatterPay::scattersCount)("pay", &ScatterPay::pay)(
            "freeSpins", &ScatterPay::freeSpins)("payMult", &ScatterPay::payMult)("freeSpinsMult",
                                                                                  &ScatterPay::freeSpinsMult);
    }
};

}  // namespace Tarvo
