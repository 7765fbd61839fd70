#pragma once
#include <string>
#include <vector>

namespace Tarvo {

// The system browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;
    // Asks the system to show a web address (http or https only). False when it surely could not; true means
    // the request was handed on, not that a page is showing.
    virtual bool Open(const std::string& url) = 0;
};

// On a Linux desktop, hands the address to xdg-open through the process launcher (an argument, never a
// shell line), and fails when xdg-open is missing; elsewhere the system's URL handler through SDL. It logs
// what it tried either way; the launcher logs an opener that ends unsuccessfully.
class SystemBrowser final : public IBrowser {
public:
    bool Open(const std::string& url) override;
};

// Records the addresses asked for; tests decide whether opening succeeds.
class ScriptedBrowser final : public IBrowser {
public:
    bool Open(const std::string& url) override;
    std::vector<std::string> opened;
    bool succeed = true;
};

// Only web addresses are handed to the system: a file: or custom-scheme address could start a local program.
bool IsWebAddress(const std::string& url);

// The browser the game uses; a scripted one that opens nothing until the backend sets the real one.
IBrowser& Browser();
void SetBrowser(IBrowser* browser);  // nullptr restores the default

}  // namespace Tarvo
