#pragma once
#include <string>
#include <string_view>

namespace Tarvo {

// Text the player typed that must not outlive its use (a private key): move-only, no way to print itself,
// and its bytes are overwritten when it is wiped or goes.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string_view text) : text_(text) {}
    ~SecretText() { Wipe(); }
    SecretText(SecretText&& other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }
    SecretText& operator=(SecretText&& other) noexcept;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    std::string_view view() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    void Wipe();

    // Overwrites a string's bytes before emptying it, so the old buffer holds nothing readable.
    static void WipeString(std::string& text);

private:
    std::string text_;
};

}  // namespace Tarvo
