/*
 * Declares a component whose page address is a field set per object and whose Click is bound by
 * name for a button.
 */
#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// Opens the support page.
class SupportButton : public Component {
public:
    std::string SUPPORT_URL;

    static void Fields(FieldList<SupportButton>& f) { f("SUPPORT_URL", &SupportButton::SUPPORT_URL); }
    static void Methods(MethodList<SupportButton>& m) { m("Click", &SupportButton::Click); }
    void Click();
};

}  // namespace Tarvo
