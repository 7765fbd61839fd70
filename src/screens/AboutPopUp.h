/*
 * A window without state of its own: its inherited fields and its refresh come straight from
 * PopUpsController.
 */
#pragma once
#include "screens/PopUpsController.h"

namespace Tarvo {

// The about window.
class AboutPopUp : public PopUpsController {
public:
    static void Fields(FieldList<AboutPopUp>& f) { f.Inherit<PopUpsController>(); }
    static void Methods(MethodList<AboutPopUp>& m) { BindMethods(m); }
    void RefreshWindow() override { PopUpsController::RefreshWindow(); }
};

}  // namespace Tarvo
