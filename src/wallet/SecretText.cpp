#include "wallet/SecretText.h"

namespace Tarvo {

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        Wipe();
        text_ = std::move(other.text_);
        other.Wipe();
    }
    return *this;
}

void SecretText::Wipe() { WipeString(text_); }

void SecretText::WipeString(std::string& text) {
    // volatile: the compiler may not drop stores to memory that is about to be released
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.capacity(); ++i) bytes[i] = 0;
    text.clear();
}

}  // namespace Tarvo
