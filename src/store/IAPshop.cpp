/*
 * Turns paid purchases into coins. Buy asks the payment service for a new purchase and Start asks
 * it for payments still unacknowledged; both routes end in OnPurchaseComplete. That method picks
 * the pack size from the product id, credits the player, and acknowledges the payment only once it
 * is known to be credited. A payment that cannot be credited is left with the service, so a later
 * start can try again.
 */
#include "store/IAPshop.h"

#include "platform/engine/Singleton.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "player/SlotPlayer.h"
#include "screens/SlotGuiController.h"

namespace Tarvo {

TARVO_COMPONENT(IAPshop);

void IAPshop::Fields(FieldList<IAPshop>& f) {
    f("Gold5000", &IAPshop::Gold5000)("Gold11000", &IAPshop::Gold11000)("Gold27000", &IAPshop::Gold27000)(
        "Gold110000", &IAPshop::Gold110000)("DealGold110000", &IAPshop::DealGold110000)(
        "creditedKeyPrefix", &IAPshop::creditedKeyPrefix);
}

IAPshop* IAPshop::Instance() { return Singleton<IAPshop>::Instance(); }
void IAPshop::Awake() { Singleton<IAPshop>::Set(this); }
void IAPshop::OnDestroy() { Singleton<IAPshop>::Release(*this); }

SlotPlayer* IAPshop::MPlayer() const { return SlotPlayer::Instance(); }

// The first matching field wins: two fields set to the same id still credit one pack.
int IAPshop::CoinsFor(const std::string& productId) const {
    // Scene data can replace the ids, but the amounts are fixed here: with the default ids,
    // "27000gold" gives 27000.
    const std::pair<const std::string*, int> packs[] = {{&Gold5000, 5000},
                                                        {&Gold11000, 11000},
                                                        {&Gold27000, 27000},
                                                        {&Gold110000, 110000},
                                                        {&DealGold110000, 110000}};
    // An empty id is refused first, since it would otherwise match a pack whose id was left blank.
    for (const auto& [id, coins] : packs)
        if (!productId.empty() && *id == productId) return coins;
    return 0;
}

void IAPshop::Start() {
    // The answer may come after this shop is gone, so the callback tests the Ref; a payment
    // dropped that way stays unacknowledged.
    Ref<IAPshop> self(this);
    PurchaseService().Redeliver([self](const CompletedPurchase& purchase) {
        if (self) self->OnPurchaseComplete(purchase);
    });
}

void IAPshop::Buy(const std::string& productId) {
    Ref<IAPshop> self(this);
    PurchaseService().Buy(
        productId,
        [self](const CompletedPurchase& purchase) {
            if (self) self->OnPurchaseComplete(purchase);
        },
        [self](const std::string& id, const std::string& reason) {
            if (self) self->OnPurchaseFailed(id, reason);
        });
}

bool IAPshop::OnPurchaseComplete(const CompletedPurchase& purchase) {
    auto& prefs = Prefs();
    const int coins = CoinsFor(purchase.productId);
    auto* player = MPlayer();
    // Without a transaction id a receipt cannot be told from its replay, and without an account that keeps
    // its coins there is nowhere to credit: the payment stays unacknowledged for a later start.
    if (coins == 0 || !player || !player->SaveData() || purchase.transactionId.empty()) {
        Log::Write("store: paid purchase of " + purchase.productId +
                   " not credited here; kept for a later start");
        return false;
    }
    // The key is per payment, not per product, so buying one pack twice credits twice. Changing
    // the prefix would hide the marks already stored.
    const std::string mark = creditedKeyPrefix + purchase.transactionId;
    // Coins were stored earlier but the service still offers the payment; acknowledging again ends
    // the redelivery.
    if (prefs.HasKey(mark)) {
        PurchaseService().Acknowledge(purchase.transactionId);
        return false;
    }
    PrefsBatch with;
    with.SetString(mark, purchase.productId);
    const CreditResult r = player->Credit(coins, with, mark);
    if (r.status == CreditResult::AlreadyCredited) {
        PurchaseService().Acknowledge(purchase.transactionId);
        return false;
    }
    if (r.status != CreditResult::Credited) {
        // A full balance is named first, then the storage problem, then a general text. For
        // example, 2,147,480,000 coins plus 5,000 would pass the limit.
        const std::string why = r.status == CreditResult::TooLarge
                                    ? "your balance cannot hold more than 2 147 483 647 coins"
                                : prefs.Problem().empty() ? "it could not be stored"
                                                          : prefs.Problem();
        Log::Write("store: " + purchase.productId + " paid (" + purchase.transactionId +
                   ") but not credited: " + why + "; kept for a later start");
        if (auto* gui = SlotGuiController::Instance())
            gui->ShowMessageWithCloseButton(
                "Sorry.", "Your " + Format::Coins(coins) + " coins are kept for later: " + why + ".", [] {});
        return false;
    }
    Log::Write("store: " + purchase.productId + " paid (" + purchase.transactionId + "); " +
               std::to_string(coins) + " coins credited");
    // Acknowledging comes last: if the game stops before this, the payment returns and the stored
    // mark catches it.
    PurchaseService().Acknowledge(purchase.transactionId);
    return true;
}

void IAPshop::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Write("Purchase of" + productId + "Failed Due to" + reason);
    if (auto* gui = SlotGuiController::Instance())
        gui->ShowMessageWithCloseButton("Sorry.", "Purchase failed: " + reason + ".", [] {});
}

}  // namespace Tarvo
