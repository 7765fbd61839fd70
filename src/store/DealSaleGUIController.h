#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// The lobby's deal button: shown while a deal is on, with the time it has left.
class DealSaleGUIController : public Component {
public:
    Ref<Text> dealTimeText;
    Ref<Button> dealTimeButton;

    static void Fields(FieldList<DealSaleGUIController>& f) {
        f("dealTimeText", &DealSaleGUIController::dealTimeText)("dealTimeButton",
                                                                &DealSaleGUIController::dealTimeButton);
    }

    void Start() override;
    void OnDestroy() override;

private:
    Routine Follow();
    void ShowButton(bool on);
    Subscription tick_, end_, workingStart_, pausedStart_;
};

}  // namespace Tarvo
