#pragma once
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// A button's rewarded advertisement: its events tell whether the reward came.
class ShowRewardedAd : public Component {
public:
    std::string adName = "default";
    Event<> CompleteEvent;
    Event<> FailedEvent;

    static void Fields(FieldList<ShowRewardedAd>& f) { f("adName", &ShowRewardedAd::adName); }
    static void Methods(MethodList<ShowRewardedAd>& m) { m("Show", &ShowRewardedAd::Show); }

    void Show();
};

}  // namespace Tarvo
