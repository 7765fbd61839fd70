#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// A machine's bonus entry points, bound to pay-table events in the scene. The spin cycle asks it whether a
// mini-game is still running before it goes on to the win show; a machine without one has no bonuses.
class SlotEvents : public Component {
public:
    static void Fields(FieldList<SlotEvents>&) {}

    static SlotEvents* Instance() { return Singleton<SlotEvents>::Instance(); }

    bool MiniGameStarted() const { return false; }

    void Awake() override { Singleton<SlotEvents>::Set(this); }
    void OnDestroy() override { Singleton<SlotEvents>::Release(*this); }
};

}  // namespace Tarvo
