/*
 * Signs hashes, derives public keys and recovers them from signatures through libsecp256k1. Sign
 * and PublicKeyOf check the key with RequireKey first and throw on a bad one, while Recover
 * answers a bad signature with nullopt. They share the context that Context builds on first use.
 * Derived and recovered keys both go through Serialise, so they can be compared byte for byte.
 */
#include "platform/crypto/Secp256k1.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>
#include <string.h>

#include <random>
#include <stdexcept>

namespace Tarvo {
namespace {

// One context for the whole run: creating it is costly, and after creation the library treats it as
// read-only, so threads may share it.
const secp256k1_context* Context() {
    // The initialiser of a local static runs once even when threads race for the first call; if it
    // throws, the next call tries again.
    static const secp256k1_context* context = [] {
        auto* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY);
        // Blinding against side channels; it does not change any signature.
        std::random_device device;
        unsigned char seed[32];
        for (auto& b : seed) b = static_cast<unsigned char>(device());
        if (!secp256k1_context_randomize(ctx, seed)) throw std::runtime_error("secp256k1 set-up failed");
        explicit_bzero(seed, sizeof seed);
        return ctx;
    }();
    return context;
}

void RequireKey(const SecretBytes& privateKey) {
    // The length test must come first, because the library reads 32 bytes whatever the buffer
    // holds. The library call then rejects zero and values not below the curve order.
    if (privateKey.size() != 32 || !secp256k1_ec_seckey_verify(Context(), privateKey.data()))
        throw std::invalid_argument("private key is not a valid secp256k1 secret");
}

PublicKey Serialise(const secp256k1_pubkey& point) {
    unsigned char out[65];
    size_t length = sizeof out;
    secp256k1_ec_pubkey_serialize(Context(), out, &length, &point, SECP256K1_EC_UNCOMPRESSED);
    PublicKey key;
    // The 65 serialised bytes less the leading format byte leave the 64 of PublicKey.
    memcpy(key.data(), out + 1, key.size());
    return key;
}

}  // namespace

RecoverableSignature Secp256k1::Sign(const SecretBytes& privateKey, const Hash256& hash) {
    RequireKey(privateKey);
    secp256k1_ecdsa_recoverable_signature sig;
    // A null nonce function is the library's RFC 6979 one; the library only ever makes low-S signatures.
    if (!secp256k1_ecdsa_sign_recoverable(Context(), &sig, hash.data(), privateKey.data(), nullptr, nullptr))
        throw std::invalid_argument("signing failed");
    unsigned char compact[64];
    int recoveryId = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(Context(), compact, &recoveryId, &sig);
    RecoverableSignature out;
    memcpy(out.r.data(), compact, 32);
    memcpy(out.s.data(), compact + 32, 32);
    out.recoveryId = recoveryId;
    return out;
}

PublicKey Secp256k1::PublicKeyOf(const SecretBytes& privateKey) {
    RequireKey(privateKey);
    secp256k1_pubkey point;
    if (!secp256k1_ec_pubkey_create(Context(), &point, privateKey.data()))
        throw std::invalid_argument("private key is not a valid secp256k1 secret");
    return Serialise(point);
}

std::optional<PublicKey> Secp256k1::Recover(const Hash256& hash, const RecoverableSignature& signature) {
    // Checked before the library sees it: an id outside 0 to 3 is an illegal argument there, and
    // the default handler for those aborts the process.
    if (signature.recoveryId < 0 || signature.recoveryId > 3) return std::nullopt;
    unsigned char compact[64];
    memcpy(compact, signature.r.data(), 32);
    memcpy(compact + 32, signature.s.data(), 32);
    secp256k1_ecdsa_recoverable_signature sig;
    // Parsing fails when r or s is not below the curve order.
    if (!secp256k1_ecdsa_recoverable_signature_parse_compact(Context(), &sig, compact, signature.recoveryId))
        return std::nullopt;
    secp256k1_pubkey point;
    if (!secp256k1_ecdsa_recover(Context(), &point, &sig, hash.data())) return std::nullopt;
    return Serialise(point);
}

}  // namespace Tarvo
