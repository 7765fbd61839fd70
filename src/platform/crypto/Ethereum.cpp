/*
 * Turns secp256k1 keys and signatures into Ethereum's text forms, and a signature back into its
 * signer's address. RecoverAddress reduces v to a recovery id, recovers the key and ends in
 * AddressOf, so its result has the same checksummed form. It needs the very hash that was signed.
 */
#include "platform/crypto/Ethereum.h"

#include <cctype>
#include <stdexcept>

#include "platform/crypto/Hex.h"

namespace Tarvo {

std::string Ethereum::AddressOf(const PublicKey& publicKey) {
    auto hash = Keccak256(std::span<const std::uint8_t>(publicKey));
    // Skipping 12 of the 32 hash bytes leaves 20, the 40 digits ChecksumAddress insists on.
    return ChecksumAddress(ToHex(std::span<const std::uint8_t>(hash).subspan(12)));
}

std::string Ethereum::ChecksumAddress(std::string_view address) {
    auto hex = StripHexPrefix(address);
    if (hex.size() != 40 || !IsHexDigits(hex))
        throw std::invalid_argument("an address is 40 hexadecimal digits");
    std::string lower(hex);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The hash covers the lower-case digits without "0x", so the case of the input has no effect
    // on the result.
    auto hash = Keccak256(lower);
    std::string out = "0x";
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Digit i pairs with hash nibble i, high half first: digit 5 takes the low half of
        // hash[2].
        int nibble = (i % 2 == 0) ? hash[i / 2] >> 4 : hash[i / 2] & 0x0f;
        char c = lower[i];
        out += (nibble >= 8 && c >= 'a') ? static_cast<char>(std::toupper(c)) : c;
    }
    return out;
}

Hash256 Ethereum::PersonalMessageHash(std::string_view message) {
    std::string prefixed =
        "\x19"
        "Ethereum Signed Message:\n";
    // The length counts bytes, not characters.
    prefixed += std::to_string(message.size());
    prefixed += message;
    return Keccak256(prefixed);
}

BigInteger Ethereum::MessageV(int recoveryId) { return 27 + recoveryId; }

BigInteger Ethereum::Eip155V(int recoveryId, const BigInteger& chainId) {
    // Chain 1 gives 37 or 38.
    return recoveryId + 35 + 2 * chainId;
}

std::string Ethereum::SignatureText(const RecoverableSignature& signature, const BigInteger& v) {
    return "0x" + ToHex(signature.r) + ToHex(signature.s) + MinimalBytesHex(v);
}

std::optional<std::string> Ethereum::RecoverAddress(const Hash256& hash, std::string_view signatureText) {
    auto hex = StripHexPrefix(signatureText);
    // r and s, then v of at most 32 bytes: checked before any arithmetic on v.
    if (hex.size() < 130 || hex.size() > 194 || hex.size() % 2 != 0 || !IsHexDigits(hex)) return std::nullopt;
    RecoverableSignature signature;
    DecodeHex(hex.substr(0, 64), signature.r);
    DecodeHex(hex.substr(64, 64), signature.s);
    BigInteger v;
    for (char c : hex.substr(128)) v = v * 16 + std::stoi(std::string(1, c), nullptr, 16);
    // Accepts a bare id, MessageV's 27 or 28, and Eip155V's form, where the even 2 * chainId drops
    // out: 38 gives 3 % 2 = 1.
    if (v <= 1)
        signature.recoveryId = static_cast<int>(v);
    else if (v == 27 || v == 28)
        signature.recoveryId = static_cast<int>(v - 27);
    else if (v >= 35)
        signature.recoveryId = static_cast<int>((v - 35) % 2);
    else
        return std::nullopt;
    auto key = Secp256k1::Recover(hash, signature);
    if (!key) return std::nullopt;
    return AddressOf(*key);
}

}  // namespace Tarvo
