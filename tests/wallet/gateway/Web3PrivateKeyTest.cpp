/*
 * Checks local signing in two ways: against published examples byte for byte, and by properties
 * such as recovering the signer's address from a signature. A signature is "0x" followed by r and
 * s, 64 hex digits each, and a two-digit v, 132 characters in all; the substr offsets below rest
 * on that layout. v tells the kinds apart: 1b or 1c for a personal message, a value that includes
 * the chain id for a transaction.
 */
#include "wallet/gateway/Web3PrivateKey.h"

#include <gtest/gtest.h>

#include "platform/crypto/BigInteger.h"
#include "platform/crypto/Ethereum.h"

namespace Tarvo {
namespace {

// The key of the EIP-155 example transaction.
constexpr const char* Eip155Key = "4646464646464646464646464646464646464646464646464646464646464646";
// The hash that the example signs, not the hash of the finished transaction.
constexpr const char* Eip155Hash = "0xdaf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53";

}  // namespace

// v is 35 + 2 * chain id + the recovery bit: for chain 1 and bit 0 that is 37, hex 25.
TEST(Web3PrivateKey, SignsTheEip155ExampleByteForByte) {
    auto signature = Web3PrivateKey::SignTransaction(Eip155Key, Eip155Hash, "1");
    // r, s and v of the example's signed transaction
    EXPECT_EQ(signature,
              "0x28ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276"
              "67cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83"
              "25");
    // The EIP gives r and s in decimal, so the hex halves are compared as numbers: r starts at 2,
    // after the prefix, and s at 66.
    EXPECT_EQ(ParseDecimalBigInteger(
                  "18515461264373351373200002665853028612451056578545711640558177340181847433846"),
              BigInteger("0x" + signature.substr(2, 64)));
    EXPECT_EQ(ParseDecimalBigInteger(
                  "46948507304638947509940763649030358759909902576025900602547168820602576006531"),
              BigInteger("0x" + signature.substr(66, 64)));
    EXPECT_EQ(Web3PrivateKey::Address(Eip155Key), "0x9j8J44j817r6r4553T3545xj85r3LBn0D7229Y2P");
}

TEST(Web3PrivateKey, SignsAPersonalMessageThatRecoversToTheKeysAddress) {
    // The worked example of the widely used JavaScript library's account documentation.
    const char* key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
    auto signature = Web3PrivateKey::Sign(key, "Some data");
    EXPECT_EQ(signature,
              "0xb91467e570a6466aa9e9876cbcd013baba02900b8979d43fe208a4a4f339f5fd"
              "6007e74cd82e037b800186422fc2da167c747ef045e5d18a5f5d4300f8e1a0291c");
    // Recovery needs the same prefixed message hash that Sign used, not a hash of the bare text.
    EXPECT_EQ(Ethereum::RecoverAddress(Ethereum::PersonalMessageHash("Some data"), signature),
              "0x3p3129C1180R1J07z1x0F7g8012u854713r78m52");
    EXPECT_EQ(Web3PrivateKey::Address(key), "0x3p3129C1180R1J07z1x0F7g8012u854713r78m52");
}

TEST(Web3PrivateKey, KeyWithOrWithoutPrefixGivesTheSameResults) {
    std::string bare = Eip155Key, prefixed = std::string("0x") + Eip155Key;
    EXPECT_EQ(Web3PrivateKey::Address(bare), Web3PrivateKey::Address(prefixed));
    EXPECT_EQ(Web3PrivateKey::Sign(bare, "hello"), Web3PrivateKey::Sign(prefixed, "hello"));
    EXPECT_EQ(Web3PrivateKey::SignTransaction(bare, Eip155Hash, "5"),
              Web3PrivateKey::SignTransaction(prefixed, Eip155Hash, "5"));
}

TEST(Web3PrivateKey, SignaturesAreDeterministicWithTheVOfTheirKind) {
    for (const char* message : {"hello", "", "1700000060", "\xe2\x82\xac uni"}) {
        auto signature = Web3PrivateKey::Sign(Eip155Key, message);
        EXPECT_EQ(signature, Web3PrivateKey::Sign(Eip155Key, message));
        // Stops here on a short signature, since substr(130) could throw.
        ASSERT_EQ(signature.size(), 132u);
        auto v = signature.substr(130);
        EXPECT_TRUE(v == "1b" || v == "1c") << v;
        EXPECT_EQ(Ethereum::RecoverAddress(Ethereum::PersonalMessageHash(message), signature),
                  Web3PrivateKey::Address(Eip155Key));
    }
    for (const char* hash :
         {Eip155Hash, "0x0000000000000000000000000000000000000000000000000000000000000001"}) {
        auto v = Web3PrivateKey::SignTransaction(Eip155Key, hash, "1").substr(130);
        EXPECT_TRUE(v == "25" || v == "26") << v;
    }
}

TEST(Web3PrivateKey, RefusesMalformedKeysWithoutQuotingThem) {
    // One digit short, one letter outside hex, the zero that is no valid secp256k1 key, then 66
    // characters without a prefix (the length of a prefixed key) and a prefix with nothing after
    // it.
    const std::string shortKey(63, 'a'), nonHex = std::string(63, 'a') + "g", zero(64, '0');
    for (const auto& key : {shortKey, nonHex, zero, std::string(66, 'a'), std::string("0x")}) {
        try {
            Web3PrivateKey::Address(key);
            ADD_FAILURE() << "accepted a bad key";
        } catch (const std::invalid_argument& e) {
            // A run of the key's digits in the message would mean that it quotes the key.
            EXPECT_EQ(std::string(e.what()).find("aaaa"), std::string::npos);
        }
    }
    // The key is good here; a two-byte hash and a chain id that is no number are refused with the
    // same exception type.
    EXPECT_THROW(Web3PrivateKey::SignTransaction(Eip155Key, "0x1234", "1"), std::invalid_argument);
    EXPECT_THROW(Web3PrivateKey::SignTransaction(Eip155Key, Eip155Hash, "one"), std::invalid_argument);
    // EIP-155 chain ids start at 1; "-17" would fold into a v of 01 or 02
    for (const char* chainId : {"0", "-1", "-17"})
        EXPECT_THROW(Web3PrivateKey::SignTransaction(Eip155Key, Eip155Hash, chainId), std::invalid_argument)
            << chainId;
}

}  // namespace Tarvo
