#pragma once
#include <span>

#include "screens/GuiController.h"

namespace Tarvo {

// The window manager of the slot scenes: the first one stays, and it runs the scene at 35 frames a second.
class SlotGuiController : public GuiController {
public:
    static constexpr int FrameRate = 35;

    static void Fields(FieldList<SlotGuiController>& f) { f.Inherit<GuiController>(); }

    static SlotGuiController* Instance();

    std::span<const Ref<PopUpsController>> GetAllPopUps() const { return PopupsList; }
    void ShowCustomMessage() {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarvo
