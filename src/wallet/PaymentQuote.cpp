/*
 * Turns a quote into the transaction to be signed and into the text the player reads. Both come
 * from the same fields, so what is shown is what the signature covers.
 */
#include "wallet/PaymentQuote.h"

namespace Tarvo {

LegacyTransaction PaymentQuote::Transaction() const {
    LegacyTransaction tx;
    tx.nonce = nonce;
    tx.gasPrice = gasPrice;
    tx.gasLimit = gasLimit;
    tx.SetTo(to);
    tx.value = value;
    tx.chainId = chainId;
    return tx;
}

std::string PaymentQuote::Ether(const BigInteger& wei) {
    const BigInteger unit("1000000000000000000");
    std::string whole = BigInteger(wei / unit).str();
    std::string fraction = BigInteger(wei % unit).str();
    // Restores the zeros lost in printing the remainder. For 1000021000000000000 wei it prints as
    // 21000000000000, 14 digits; four zeros in front and trimming at the end give "1.000021".
    fraction.insert(0, 18 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string PaymentQuote::Summary(const std::string& currency) const {
    return "To: " + to + "\nAmount: " + Ether(value) + " " + currency + "\nMaximum fee: " + Ether(MaxFee()) +
           " " + currency + " (" + gasLimit.str() + " gas at " + gasPrice.str() +
           " wei)\nTotal: " + Ether(Total()) + " " + currency;
}

}  // namespace Tarvo
