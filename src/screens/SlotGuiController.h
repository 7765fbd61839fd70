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
    // Says what the save file could not give back (damaged values, a store that cannot be written) as
    // soon as no other window stands in the way.
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tarvo
