#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// A win animation shown on a winning symbol. Templates of it are kept by a symbol or by the machine and
// found by their tag; the win show gives the animation itself.
class WinSymbolBehavior : public Component {
public:
    std::string winTag;

    static void Fields(FieldList<WinSymbolBehavior>& f) { f("winTag", &WinSymbolBehavior::winTag); }
};

}  // namespace Tarvo
