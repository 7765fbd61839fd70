/*
 * Checks the Ethereum helpers against known answers: Keccak-256 digests, checksummed addresses,
 * message hashes, the text form of signatures and the recovery of a signer's address. The pieces
 * feed one another: a message is hashed, the hash is signed with a fixed key, the signature is
 * written as hex text, and that text together with the hash gives the address back. Malformed
 * addresses and numbers have to throw, while a signature text of the wrong length gives a result
 * that tests false.
 */
#include "platform/crypto/Ethereum.h"

#include <gtest/gtest.h>

#include "platform/crypto/Hex.h"
#include "platform/crypto/SecretBytes.h"

namespace Tarvo {
namespace {

std::string HexOf(const Hash256& h) { return ToHex(h); }

}  // namespace

TEST(Keccak256, IsKeccakNotSha3) {
    // SHA3-256 pads its input differently from Keccak-256, so even the empty input tells the two
    // apart.
    EXPECT_EQ(HexOf(Keccak256("")), "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    EXPECT_EQ(HexOf(Keccak256("abc")), "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
}

TEST(Keccak256, HashesTheEip155ExampleSigningData) {
    auto data = FromHex(
        "0xec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080");
    // LegacyTransaction has to reach this same digest from separate fields, so a failure here
    // points at the hash and not at the encoding.
    EXPECT_EQ(HexOf(Keccak256(data)), "daf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53");
}

TEST(Ethereum, ChecksumsTheEip55Examples) {
    for (std::string expected :
         {"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
          "0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "0xD1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb",
          "0x52908400098527886E0F7030069857D2E4169EE7", "0x8617E340B3D01FA5F11F306F4090FD50E238070D",
          "0xde709f2102306220921060314715629080e2fb77", "0x27b1fdb04752bbc536007a920d24acb045561c26"}) {
        std::string lower = expected;
        // Lowercasing wipes out the checksum, which lives in the case of the letters, so the
        // expected form has to be computed anew. Input with or without 0x gives the prefixed form.
        for (auto& c : lower) c = static_cast<char>(std::tolower(c));
        EXPECT_EQ(Ethereum::ChecksumAddress(lower), expected);
        EXPECT_EQ(Ethereum::ChecksumAddress(lower.substr(2)), expected);
    }
    // The first address is one digit short, the second has the right length but ends in a g.
    EXPECT_THROW(Ethereum::ChecksumAddress("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe"),
                 std::invalid_argument);
    EXPECT_THROW(Ethereum::ChecksumAddress("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAeg"),
                 std::invalid_argument);
}

TEST(Ethereum, PersonalMessageHashCountsUtf8Bytes) {
    // "é" is two bytes, so the prefix says 2
    EXPECT_EQ(Ethereum::PersonalMessageHash("\xc3\xa9"), Keccak256("\x19"
                                                                   "Ethereum Signed Message:\n2\xc3\xa9"));
    EXPECT_EQ(HexOf(Ethereum::PersonalMessageHash("hello")),
              "50b2c43fd39106bafbba0da34fc430e1f91e3c96ea2acee2bc34119f92b37750");
}

TEST(Ethereum, WritesVAsMinimalBytes) {
    RecoverableSignature zero;
    // The first 130 characters are 0x and two 32-byte numbers of 64 digits each; what follows them
    // is v.
    auto text = [&](const BigInteger& v) { return Ethereum::SignatureText(zero, v).substr(130); };
    EXPECT_EQ(text(Ethereum::MessageV(0)), "1b");
    EXPECT_EQ(text(Ethereum::MessageV(1)), "1c");
    // v is 2 * chainId + 35 + recovery id: 37 (0x25) for chain 1 and id 0, and 2709 (0x0a95) for
    // chain 1337.
    EXPECT_EQ(text(Ethereum::Eip155V(0, 1)), "25");
    EXPECT_EQ(text(Ethereum::Eip155V(1, 1)), "26");
    EXPECT_EQ(text(Ethereum::Eip155V(0, 1337)), "0a95");  // past one byte
    EXPECT_EQ(Ethereum::SignatureText(zero, 27).size(), 132u);
}

TEST(Ethereum, RecoversOnlySignaturesOfASaneLength) {
    const Hash256 hash = Keccak256(std::string_view("hello"));
    auto key = SecretBytes::FromHex("4646464646464646464646464646464646464646464646464646464646464646", 32);
    const auto signature = Secp256k1::Sign(key, hash);
    // The recovery id picks the signer's public key among the candidates, so it has to travel
    // inside v.
    const std::string text = Ethereum::SignatureText(signature, Ethereum::MessageV(signature.recoveryId));
    EXPECT_EQ(Ethereum::RecoverAddress(hash, text), "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F");
    // A v of a million digits is refused unread, not added up digit by digit.
    EXPECT_FALSE(Ethereum::RecoverAddress(hash, text + std::string(1'000'000, '0')));
    EXPECT_FALSE(Ethereum::RecoverAddress(hash, text.substr(0, 131)));
}

TEST(BigInteger, ParsesOnlyDecimalDigits) {
    EXPECT_EQ(ParseDecimalBigInteger("010"), 10);  // not octal
    EXPECT_EQ(ParseDecimalBigInteger("-5"), -5);
    EXPECT_EQ(ParseDecimalBigInteger(
                  "115792089237316195423570985008687907853269984665640564039457584007913129639935"),
              (BigInteger(1) << 256) - 1);
    // A leading minus is the one sign taken, and nothing else may stand around the digits, not
    // even a space.
    for (auto bad : {"", "-", "0x10", "1e3", " 1", "1 ", "+1", "1.0"})
        EXPECT_THROW(ParseDecimalBigInteger(bad), std::invalid_argument) << bad;
}

}  // namespace Tarvo
