/*
 * Encodes a transaction as RLP bytes and hashes them. The helpers append each field to a buffer,
 * and RlpList adds the list header afterwards because it needs the finished length. SigningHash
 * and Signed share six leading fields, so a signature over the first fits the second only while no
 * field changes in between.
 */
#include "platform/crypto/LegacyTransaction.h"

#include <iterator>
#include <span>
#include <stdexcept>

#include "platform/crypto/Hex.h"

namespace Tarvo {
namespace {

using RlpBytes = std::vector<std::uint8_t>;

// Lengths below 56 go into the prefix byte; longer ones put the number of length bytes there and
// the big-endian length after it. With shortBase 0x80, 20 bytes give 0x94 and 1024 bytes give 0xb9
// 0x04 0x00.
void RlpLength(RlpBytes& out, std::size_t length, std::uint8_t shortBase) {
    if (length < 56) {
        out.push_back(static_cast<std::uint8_t>(shortBase + length));
        return;
    }
    RlpBytes digits;
    for (auto n = length; n > 0; n >>= 8) digits.insert(digits.begin(), static_cast<std::uint8_t>(n & 0xff));
    out.push_back(static_cast<std::uint8_t>(shortBase + 55 + digits.size()));
    out.insert(out.end(), digits.begin(), digits.end());
}

void RlpString(RlpBytes& out, std::span<const std::uint8_t> bytes) {
    if (bytes.size() == 1 && bytes[0] < 0x80) {
        out.push_back(bytes[0]);
        return;
    }
    RlpLength(out, bytes.size(), 0x80);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Integers are their minimal big-endian bytes; zero is the empty string.
void RlpInteger(RlpBytes& out, const BigInteger& value) {
    if (value < 0) throw std::invalid_argument("a transaction field cannot be negative");
    RlpBytes bytes;
    // Zero skips the export, so `bytes` stays empty and is written as 0x80.
    if (value > 0) boost::multiprecision::export_bits(value, std::back_inserter(bytes), 8);
    RlpString(out, bytes);
}

RlpBytes RlpList(const RlpBytes& items) {
    RlpBytes out;
    RlpLength(out, items.size(), 0xc0);
    out.insert(out.end(), items.begin(), items.end());
    return out;
}

RlpBytes RlpFields(const LegacyTransaction& tx) {
    RlpBytes items;
    RlpInteger(items, tx.nonce);
    RlpInteger(items, tx.gasPrice);
    RlpInteger(items, tx.gasLimit);
    RlpString(items, tx.to);
    RlpInteger(items, tx.value);
    RlpString(items, tx.data);
    return items;
}

// Makes r or s a number so that RlpInteger drops its leading zero bytes.
BigInteger RlpWord(const std::array<std::uint8_t, 32>& bytes) {
    BigInteger value;
    boost::multiprecision::import_bits(value, bytes.begin(), bytes.end(), 8);
    return value;
}

}  // namespace

Hash256 LegacyTransaction::SigningHash() const {
    RlpBytes items = RlpFields(*this);
    // The chain id stands where Signed puts v, and the zeros where it puts r and s.
    RlpInteger(items, chainId);
    RlpInteger(items, 0);
    RlpInteger(items, 0);
    return Keccak256(RlpList(items));
}

BigInteger LegacyTransaction::V(const RecoverableSignature& signature) const {
    return signature.recoveryId + 35 + 2 * chainId;
}

std::vector<std::uint8_t> LegacyTransaction::Signed(const RecoverableSignature& signature) const {
    RlpBytes items = RlpFields(*this);
    RlpInteger(items, V(signature));
    RlpInteger(items, RlpWord(signature.r));
    RlpInteger(items, RlpWord(signature.s));
    return RlpList(items);
}

Hash256 LegacyTransaction::SignedHash(const RecoverableSignature& signature) const {
    return Keccak256(Signed(signature));
}

void LegacyTransaction::SetTo(const std::string& address) {
    auto hex = StripHexPrefix(address);
    // Without "0x", `to` keeps its old value; bad digits leave it zeroed, because DecodeHex has
    // already run.
    if (!address.starts_with("0x") || !DecodeHex(hex, to))
        throw std::invalid_argument("an address is \"0x\" and 40 hexadecimal digits");
}

}  // namespace Tarvo
