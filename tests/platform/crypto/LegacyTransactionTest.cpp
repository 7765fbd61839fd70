/*
 * Builds a legacy transaction field by field, signs it with a fixed key and compares each stage
 * with the published example: signing hash, v, signed bytes and final hash. Each stage builds on
 * the one before, so the first check that fails shows where the encoding goes astray. Malformed
 * recipients have to be refused with an exception.
 */
#include "platform/crypto/LegacyTransaction.h"

#include <gtest/gtest.h>

#include "platform/crypto/Hex.h"
#include "platform/crypto/SecretBytes.h"

namespace Tarvo {
namespace {

// The example transaction of EIP-155: its signing hash, its signed bytes and (so) the hash the chain
// knows it by, byte for byte.
TEST(LegacyTransaction, EncodesTheEip155ExampleByteForByte) {
    LegacyTransaction tx;
    tx.nonce = 9;
    tx.gasPrice = BigInteger("20000000000");
    tx.gasLimit = 21000;
    tx.SetTo("0x3535353535353535353535353535353535353535");
    tx.value = BigInteger("1000000000000000000");
    tx.chainId = 1;
    EXPECT_EQ(ToHex(tx.SigningHash()), "daf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53");
    auto key = SecretBytes::FromHex("4646464646464646464646464646464646464646464646464646464646464646", 32);
    auto signature = Secp256k1::Sign(key, tx.SigningHash());
    // v is 2 * chainId + 35 + recovery id, so on chain 1 a 37 means id 0.
    EXPECT_EQ(tx.V(signature), 37);
    EXPECT_EQ(ToHex(tx.Signed(signature)),
              "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a7640000"
              "8025a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f76"
              "1aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83");
    EXPECT_EQ(ToHex(tx.SignedHash(signature)),
              "33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788");
}

TEST(LegacyTransaction, RefusesAnAddressThatIsNotOne) {
    LegacyTransaction tx;
    // The third text has only the 0x missing: the prefix is required here.
    for (const char* text : {"", "0x1234", "3535353535353535353535353535353535353535",
                             "0x353535353535353535353535353535353535353g"})
        EXPECT_THROW(tx.SetTo(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace Tarvo
