#pragma once
#include "screens/PopUpsController.h"

namespace Tarvo {

// A window with nothing of its own to fill in.
class ScreenPU : public PopUpsController {
public:
    static void Fields(FieldList<ScreenPU>& f) { f.Inherit<PopUpsController>(); }
    static void Methods(MethodList<ScreenPU>& m) { BindMethods(m); }
};

}  // namespace Tarvo
