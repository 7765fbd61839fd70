#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// Opens the store page where players rate the game (the Android one; the iOS address is kept, not used).
class RateUsButton : public Component {
public:
    std::string ANDROID_RATE_URL;
    std::string IOS_RATE_URL;

    static void Fields(FieldList<RateUsButton>& f) {
        f("ANDROID_RATE_URL", &RateUsButton::ANDROID_RATE_URL)("IOS_RATE_URL", &RateUsButton::IOS_RATE_URL);
    }
    static void Methods(MethodList<RateUsButton>& m) { m("Click", &RateUsButton::Click); }
    void Click();
};

}  // namespace Tarvo
