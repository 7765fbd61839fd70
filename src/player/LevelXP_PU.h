#pragma once
#include "platform/ui/Text.h"
#include "screens/PopUpsController.h"

namespace Tarvo {

// A window that shows the level progress as a number ("07.5").
class LevelXP_PU : public PopUpsController {
public:
    Ref<Text> XPText;
    Ref<Text> XPValue;

    static void Fields(FieldList<LevelXP_PU>& f) {
        f.Inherit<PopUpsController>()("XPText", &LevelXP_PU::XPText)("XPValue", &LevelXP_PU::XPValue);
    }
    static void Methods(MethodList<LevelXP_PU>& m) { BindMethods(m); }
    void RefreshWindow() override;
};

}  // namespace Tarvo
