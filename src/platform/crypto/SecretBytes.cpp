/*
 * Owns one heap block of key bytes and zeroes it before freeing it. Destruction and move
 * assignment both release the block through Wipe, and a moved-from object is left with null and
 * size 0, so its own Wipe does nothing.
 */
#include "platform/crypto/SecretBytes.h"

#include <string.h>

#include <stdexcept>
#include <utility>

#include "platform/crypto/Hex.h"

namespace Tarvo {

SecretBytes::SecretBytes(std::size_t size) : data_(new std::uint8_t[size]()), size_(size) {}

SecretBytes::~SecretBytes() { Wipe(); }

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    // Without this test a self-move would wipe the key it is meant to keep.
    if (this != &other) {
        // The old block must go first, since the next line overwrites the only pointer to it.
        Wipe();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void SecretBytes::Wipe() {
    if (!data_) return;
    // explicit_bzero is not optimised away even though the buffer is freed right after
    explicit_bzero(data_, size_);
    delete[] data_;
    data_ = nullptr;
    size_ = 0;
}

SecretBytes SecretBytes::FromHex(std::string_view text, std::size_t size) {
    SecretBytes secret(size);
    if (!DecodeHex(StripHexPrefix(text), {secret.data(), secret.size()}))
        throw std::invalid_argument("private key must be " + std::to_string(size * 2) +
                                    " hexadecimal digits");
    return secret;
}

}  // namespace Tarvo
