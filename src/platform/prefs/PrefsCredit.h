#pragma once
#include <string>

#include "platform/prefs/PrefsBatch.h"

namespace Tarvo {

// Coins credited to the stored balance (a purchase, a wallet payment, a reward) with IPrefs::Credit:
//
//     PrefsCredit credit;
//     credit.coinsKey = player.saveCoinsKey;
//     credit.coins = 5000;
//     credit.absent = player.defCoinsCount;
//     credit.onceKey = "tv_iap_credited_" + transactionId;   // optional: credit only while this is absent
//     credit.with.SetString(credit.onceKey, productId);       // written in the same transaction
//     CreditResult r = Prefs().Credit(credit);
//
// The store reads the balance as the file holds it inside the transaction that writes it back, so a write
// made meanwhile by anyone else (another game that got past the lock) is added to, never overwritten. Game
// code calls SlotPlayer::Credit, which also books the credit with the spin ledger and moves the balance on
// screen.
struct PrefsCredit {
    std::string coinsKey;
    int coins = 0;   // added to the balance; not negative
    int absent = 0;  // the balance when the key is missing
    std::string onceKey;
    PrefsBatch with;
};

struct CreditResult {
    enum Status {
        Credited,         // stored: `balance` is the stored balance now
        AlreadyCredited,  // `onceKey` was there: nothing written
        TooLarge,         // the balance would pass 2 147 483 647: nothing written
        Failed,           // the store could not write (IPrefs::Problem says why): nothing written
    };
    Status status = Failed;
    int balance = 0;  // after the credit, or as found when it was refused
};

}  // namespace Tarvo
