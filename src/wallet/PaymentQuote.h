#pragma once
#include <string>

#include "platform/crypto/BigInteger.h"
#include "platform/crypto/LegacyTransaction.h"

namespace Tarvo {

// One payment as built on the device and shown to the player before the key is used: every value the
// signature covers, in wei and decimal text, with the addresses checksummed.
struct PaymentQuote {
    std::string account;  // the paying account
    std::string to;       // the game's receiving address
    BigInteger value;
    BigInteger gasPrice;
    BigInteger gasLimit;
    BigInteger nonce;
    BigInteger chainId;

    BigInteger MaxFee() const { return gasPrice * gasLimit; }
    BigInteger Total() const { return value + MaxFee(); }
    LegacyTransaction Transaction() const;
    // The lines of the confirm step: receiving address, amount, maximum fee and total.
    std::string Summary(const std::string& currency) const;

    // Wei as the currency's unit with up to 18 decimals and no trailing zeros ("0.01", "1.000021").
    static std::string Ether(const BigInteger& wei);
};

}  // namespace Tarvo
