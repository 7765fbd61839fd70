#pragma once
#include <array>

#include "platform/engine/Event.h"
#include "platform/ui/Toggle.h"

namespace Tarvo {

// The money and crypto-currency toggles of a store window work as a pair: exactly one of them is on, so a
// tile never shows both prices or none.
class CurrencyToggles {
public:
    void Pair(Toggle* money, Toggle* crypto);
    // What a buy button should do now.
    bool Crypto() const;

private:
    Ref<Toggle> money_, crypto_;
    std::array<Subscription, 2> changed_;
};

}  // namespace Tarvo
