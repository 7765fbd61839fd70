#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// The lobby's free-spin button: it opens the wheel of whichever daily spin lives now, so it works after the
// copy in its own scene has gone (the one that came first, from an earlier scene, stays).
//     "onClick": [{"target": "Canvas/Daily offers/Free spin", "method": "DailySpinGUIController.Open_Click"}]
class DailySpinGUIController : public Component {
public:
    static void Methods(MethodList<DailySpinGUIController>& m) {
        m("Open_Click", &DailySpinGUIController::Open_Click);
    }
    void Open_Click();
};

}  // namespace Tarvo
