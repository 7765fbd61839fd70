#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/ui/Button.h"

namespace Tarvo {

// The menus' shared handling of the buttons they collect on their first frame.
struct ControlButtons {
    // The buttons on `c`'s object and below it (inactive ones too when asked).
    static std::vector<Ref<Button>> Collect(const Component& c, bool includeInactive);
    static void SetActivity(const std::vector<Ref<Button>>& buttons, bool activity);
};

}  // namespace Tarvo
