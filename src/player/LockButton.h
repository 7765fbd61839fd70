#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// A button usable from a given level on. It is decided once, when the scene starts.
class LockButton : public Component {
public:
    int level = 0;

    static void Fields(FieldList<LockButton>& f) { f("level", &LockButton::level); }
    void Start() override;

private:
    Routine Decide();
};

}  // namespace Tarvo
