#pragma once
#include "platform/engine/GameObject.h"

namespace Tarvo {

// Makes every button, toggle and text input on an object and its active descendants usable or not
// (buttons first, then toggles, then text inputs).
class ControlActivity {
public:
    static void Set(GameObject& root, bool activity);
};

}  // namespace Tarvo
