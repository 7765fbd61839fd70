#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "timers/DailySpinController.h"

namespace Tarvo {

// The daily spin check scene: on a timer of its own (so a player's wait is left alone) the free spin
// comes due `dueInSeconds` after the start, and the wheel may open by itself; the status line tells the
// state and the balance.
class DailySpinCheck : public Component {
public:
    Ref<DailySpinController> spin;
    Ref<Text> status;
    float dueInSeconds = 1;
    bool openAtStart = true;

    static void Fields(FieldList<DailySpinCheck>& f) {
        f("spin", &DailySpinCheck::spin)("status", &DailySpinCheck::status)(
            "dueInSeconds", &DailySpinCheck::dueInSeconds)("openAtStart", &DailySpinCheck::openAtStart);
    }
    static void Methods(MethodList<DailySpinCheck>& m) { m("Reset_Click", &DailySpinCheck::Reset_Click); }

    void Awake() override;
    void Start() override;
    void Update() override;
    // Forgets the check's period: the next start waits a whole one.
    void Reset_Click();

private:
    std::string shown_;
};

}  // namespace Tarvo
