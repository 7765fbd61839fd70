#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// A button that opens a web address in the system browser.
class OpenURLButton : public Component {
public:
    std::string URL;

    static void Fields(FieldList<OpenURLButton>& f) { f("URL", &OpenURLButton::URL); }
    static void Methods(MethodList<OpenURLButton>& m) { m("Click", &OpenURLButton::Click); }
    void Click();

    // Opens a designer's address; an empty one does nothing.
    static void Open(const std::string& url);
};

}  // namespace Tarvo
