#pragma once
#include "platform/engine/Core.h"

namespace TarvoFW {

using namespace Tarvo;

// Handlers a designer binds to a wheel's events to see them fire: each only writes a log line.
//     "hitEvent": [{"target": "Wheel", "method": "WheelEvent.HitEvent_2500000"}]
class WheelEvent : public Component {
public:
    static void Methods(MethodList<WheelEvent>& m) {
        m("TestEvent_1", &WheelEvent::TestEvent_1)("HitEvent_2500000", &WheelEvent::HitEvent_2500000)(
            "HitEvent_10000000", &WheelEvent::HitEvent_10000000)("ResultEvent", &WheelEvent::ResultEvent)(
            "CloseWheel", &WheelEvent::CloseWheel);
    }

    void TestEvent_1();
    void HitEvent_2500000();
    void HitEvent_10000000();
    void ResultEvent();
    void CloseWheel() {}
};

}  // namespace TarvoFW
