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

// Opens through SDL_OpenURL, which reports success even where no browser exists: on desktops it first looks
// for the opener SDL would start, and logs what it tried either way.
class SdlBrowser final : public IBrowser {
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
