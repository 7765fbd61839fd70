#pragma once
#include <memory>
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "tween/TweenIntValue.h"

namespace Tarvo {

// The coin balance on screen. A rise counts up at 100 coins a second, never quicker than 1 s nor slower
// than 3 s; a fall shows at once, and so does a balance loaded from the store.
class BalanceGUIController : public Component {
public:
    static constexpr int CoinsPerSecond = 100;
    static constexpr float MinCountTime = 1;
    static constexpr float MaxCountTime = 3;

    Ref<Text> balanceAmountText;
    std::unique_ptr<TweenIntValue> balanceTween;
    static inline Ref<BalanceGUIController> instance;  // the last one that started

    static void Fields(FieldList<BalanceGUIController>& f) {
        f("balanceAmountText", &BalanceGUIController::balanceAmountText);
    }

    // "0" below 1, else grouped in threes: 1234567 reads "1 234 567".
    static std::string BalanceText(int coins);

    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitForAccount();
    void ChangeBalanceHandler(int newBalance);
    void LoadBalanceHandler(int newBalance);
    // A new count-up that starts from what the screen shows now.
    void RestartCount(int coins);
    void Show(int coins);
    Subscription onChange_;
    Subscription onLoad_;
};

}  // namespace Tarvo
