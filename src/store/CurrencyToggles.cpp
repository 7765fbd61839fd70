/*
 * Links two toggles so that switching one switches the other to the opposite, and reads the
 * buyer's choice from them.
 */
#include "store/CurrencyToggles.h"

namespace Tarvo {

void CurrencyToggles::Pair(Toggle* money, Toggle* crypto) {
    money_ = money;
    crypto_ = crypto;
    if (!money || !crypto) return;
    // Equal toggles are settled silently before the handlers exist: both on leaves money, both off
    // selects crypto.
    if (money->isOn == crypto->isOn) crypto->SetIsOnWithoutNotify(!money->isOn);
    changed_[0] = money->onValueChanged.Subscribe([this](bool on) {
        if (crypto_) crypto_->SetIsOn(!on);
    });
    changed_[1] = crypto->onValueChanged.Subscribe([this](bool on) {
        if (money_) money_->SetIsOn(!on);
    });
}

bool CurrencyToggles::Crypto() const { return crypto_ && crypto_->isOn && !(money_ && money_->isOn); }

}  // namespace Tarvo
