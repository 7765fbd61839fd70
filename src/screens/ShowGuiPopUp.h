#pragma once
#include "platform/engine/Core.h"
#include "screens/GuiController.h"

namespace Tarvo {

// Opens a window through the scene's window manager, from a button: {"method": "ShowPopUp", "arg": "Shop"}.
class ShowGuiPopUp : public Component {
public:
    static inline Ref<GuiController> mGui;

    static void Methods(MethodList<ShowGuiPopUp>& m) { m("ShowPopUp", &ShowGuiPopUp::ShowPopUp); }

    // The manager is looked for again once the one found went with its scene.
    void ShowPopUp(Template popUpsController);
};

}  // namespace Tarvo
