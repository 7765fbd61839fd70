#pragma once
#include <string>

#include "platform/prefs/PrefsBatch.h"

namespace Tarvo {

// Whoever keeps accounts of the balance (a machine's spin ledger) and must see every credit land in the
// same transaction as its own books.
class CreditBook {
public:
    virtual ~CreditBook() = default;
    // Adds the book's own entries for a credit of `coins` to the transaction that stores it. `what` names
    // a bonus game whose prize it is ("chest", "wheel"), or is empty.
    virtual void BookCredit(PrefsBatch& batch, int coins, const std::string& what) = 0;
    // The transaction went through.
    virtual void CreditBooked(int coins, const std::string& what) = 0;
};

}  // namespace Tarvo
