/*
 * Shows a message window when PaymentLedger reports a payment as credited or failed.
 */
#include "wallet/PaymentNotice.h"

#include "platform/engine/Event.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Format.h"
#include "screens/SlotGuiController.h"
#include "wallet/PaymentLedger.h"

namespace Tarvo {

void PaymentNotice::Install() {
    // Static, so the subscription outlives this call.
    static Subscription settled;
    settled = PaymentLedger::Settled().Subscribe([](const std::string& hash, const std::string& status) {
        // Looked up when the payment settles, not at install, so the current scene's controller is
        // used. Without one the notice is dropped, not queued.
        SlotGuiController* gui = SlotGuiController::Instance();
        if (!gui) return;
        if (status == "credited")
            gui->ShowMessageWithCloseButton(
                "Payment confirmed",
                Format::Coins(Prefs().GetInt(PaymentLedger::CoinsKey(hash))) + " coins credited.", [] {});
        else
            gui->ShowMessageWithCloseButton("Payment failed", "The chain refused it; nothing was credited.",
                                            [] {});
    });
}

}  // namespace Tarvo
