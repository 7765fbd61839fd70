/*
 * Keeps the connected account in the preferences and holds the format checks that the other wallet
 * code shares.
 */
#include "wallet/WalletAccount.h"

#include <cctype>

#include "platform/prefs/IPrefs.h"

namespace Tarvo {
namespace {

// For 40 digits the text must be 42 long. Digits of either case pass, but the prefix must be a
// lower-case "0x". The cast matters because isxdigit is undefined for negative char values.
bool IsHexWithPrefix(std::string_view text, std::size_t digits) {
    if (text.size() != digits + 2 || !text.starts_with("0x")) return false;
    for (char c : text.substr(2))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool WalletAccount::IsAddress(std::string_view text) { return IsHexWithPrefix(text, 40); }

bool WalletAccount::IsTransactionHash(std::string_view text) { return IsHexWithPrefix(text, 64); }

std::string WalletAccount::Connected() {
    auto stored = Prefs().GetString(Key);
    return IsAddress(stored) ? stored : std::string();
}

void WalletAccount::Store(const std::string& account) { Prefs().SetString(Key, account); }

void WalletAccount::Forget() { Prefs().SetString(Key, ""); }

}  // namespace Tarvo
