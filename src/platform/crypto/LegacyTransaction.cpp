#include "platform/crypto/LegacyTransaction.h"

#include <iterator>
#include <span>
#include <stdexcept>

#include "platform/crypto/Hex.h"

namespace Tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

void RlpLength(Bytes& out, std::size_t length, std::uint8_t shortBase) {
    if (length < 56) {
        out.push_back(static_cast<std::uint8_t>(shortBase + length));
        return;
    }
    Bytes digits;
    for (auto n = length; n > 0; n >>= 8) digits.insert(digits.begin(), static_cast<std::uint8_t>(n & 0xff));
    out.push_back(static_cast<std::uint8_t>(shortBase + 55 + digits.size()));
    out.insert(out.end(), digits.begin(), digits.end());
}

void RlpString(Bytes& out, std::span<const std::uint8_t> bytes) {
    if (bytes.size() == 1 && bytes[0] < 0x80) {
        out.push_back(bytes[0]);
        return;
    }
    RlpLength(out, bytes.size(), 0x80);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Integers are their minimal big-endian bytes; zero is the empty string.
void RlpInteger(Bytes& out, const BigInteger& value) {
    if (value < 0) throw std::invalid_argument("a transaction field cannot be negative");
    Bytes bytes;
    if (value > 0) boost::multiprecision::export_bits(value, std::back_inserter(bytes), 8);
    RlpString(out, bytes);
}

Bytes RlpList(const Bytes& items) {
    Bytes out;
    RlpLength(out, items.size(), 0xc0);
    out.insert(out.end(), items.begin(), items.end());
    return out;
}

Bytes Fields(const LegacyTransaction& tx) {
    Bytes items;
    RlpInteger(items, tx.nonce);
    RlpInteger(items, tx.gasPrice);
    RlpInteger(items, tx.gasLimit);
    RlpString(items, tx.to);
    RlpInteger(items, tx.value);
    RlpString(items, tx.data);
    return items;
}

BigInteger Word(const std::array<std::uint8_t, 32>& bytes) {
    BigInteger value;
    boost::multiprecision::import_bits(value, bytes.begin(), bytes.end(), 8);
    return value;
}

}  // namespace

Hash256 LegacyTransaction::SigningHash() const {
    Bytes items = Fields(*this);
    RlpInteger(items, chainId);
    RlpInteger(items, 0);
    RlpInteger(items, 0);
    return Keccak256(RlpList(items));
}

BigInteger LegacyTransaction::V(const RecoverableSignature& signature) const {
    return signature.recoveryId + 35 + 2 * chainId;
}

std::vector<std::uint8_t> LegacyTransaction::Signed(const RecoverableSignature& signature) const {
    Bytes items = Fields(*this);
    RlpInteger(items, V(signature));
    RlpInteger(items, Word(signature.r));
    RlpInteger(items, Word(signature.s));
    return RlpList(items);
}

Hash256 LegacyTransaction::SignedHash(const RecoverableSignature& signature) const {
    return Keccak256(Signed(signature));
}

void LegacyTransaction::SetTo(const std::string& address) {
    auto hex = StripHexPrefix(address);
    if (!address.starts_with("0x") || !DecodeHex(hex, to))
        throw std::invalid_argument("an address is \"0x\" and 40 hexadecimal digits");
}

}  // namespace Tarvo
