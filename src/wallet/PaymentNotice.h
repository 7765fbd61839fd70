#pragma once

namespace Tarvo {

// Tells the player, in whatever scene they are, when a crypto payment settles: a message window where the
// scene has a message manager (the wallet screen shows it on its own label).
class PaymentNotice {
public:
    static void Install();
};

}  // namespace Tarvo
