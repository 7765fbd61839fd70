#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvo {

// A fixed-size buffer for key material. Its bytes are wiped when it goes, it cannot be copied, and it has
// no way to print itself.
class SecretBytes {
public:
    explicit SecretBytes(std::size_t size);
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    // Decodes hex digits (a leading "0x" is allowed) straight into secret storage. Throws
    // std::invalid_argument when the text is not exactly `size` bytes of hex; the message never quotes it.
    static SecretBytes FromHex(std::string_view text, std::size_t size);

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    void Wipe();
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Tarvo
