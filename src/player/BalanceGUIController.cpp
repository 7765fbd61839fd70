/*
 * Waits for the account, then turns its coin events into text on screen. A change goes through the
 * count-up when there is one and is written directly otherwise. A load replaces the count-up. Both
 * ways of drawing end in Show, which writes the label.
 */
#include "player/BalanceGUIController.h"

#include "platform/system/Format.h"
#include "player/SlotPlayer.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(BalanceGUIController);

std::string BalanceGUIController::BalanceText(int coins) { return Format::CoinsLabel(coins); }

void BalanceGUIController::Start() {
    instance = this;
    StartRoutine(WaitForAccount());
}

Routine BalanceGUIController::WaitForAccount() {
    while (!SlotPlayer::Instance()) co_await WaitEndOfFrame();
    SlotPlayer& player = *SlotPlayer::Instance();
    // No wait stands between subscribing and the first Show, so the number drawn there and the
    // events that follow leave no gap.
    onChange_ = player.ChangeCoinsEvent.Subscribe([this](int coins) { ChangeBalanceHandler(coins); });
    onLoad_ = player.LoadCoinsEvent.Subscribe([this](int coins) { LoadBalanceHandler(coins); });
    RestartCount(player.Coins());
    Show(player.Coins());
}

void BalanceGUIController::RestartCount(int coins) {
    // The id is read from the tween object, so the cancel has to come before the reset.
    if (balanceTween) SimpleTween::Cancel(balanceTween->tweenId(), false);
    balanceTween.reset();
    if (Text* text = balanceAmountText.get())
        // The count-up goes with this display, so its updates never outlive it.
        balanceTween = std::make_unique<TweenIntValue>(&text->gameObject(), coins, MinCountTime, MaxCountTime,
                                                       true, [this](int v) { Show(v); });
}

void BalanceGUIController::ChangeBalanceHandler(int newBalance) {
    if (balanceTween)
        balanceTween->Tween(newBalance, CoinsPerSecond);
    else
        Show(newBalance);
}

void BalanceGUIController::LoadBalanceHandler(int newBalance) {
    // The count-up forgets the old number too: the next win counts from what was loaded.
    RestartCount(newBalance);
    Show(newBalance);
}

void BalanceGUIController::Show(int coins) {
    if (Text* text = balanceAmountText.get()) text->text = BalanceText(coins);
}

void BalanceGUIController::OnDestroy() {
    // The handlers capture a bare this, so the subscriptions are let go before the display is.
    onChange_.Reset();
    onLoad_.Reset();
    if (balanceTween) SimpleTween::Cancel(balanceTween->tweenId(), false);
    balanceTween.reset();
}

}  // namespace Tarvo
