#include "platform/system/Browser.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/system/Log.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

// SDL hands the address to xdg-open on Linux desktops and returns success once it has started a process,
// even when xdg-open itself is missing.
bool DesktopOpenerPresent(std::string& tried) {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = (dir.empty() ? "." : dir) + "/xdg-open";
        if (access(candidate.c_str(), X_OK) == 0) {
            tried = candidate;
            return true;
        }
    }
    tried = "xdg-open (not found on PATH)";
    return false;
#else
    tried = "the system's URL handler";
    return true;
#endif
}

Replaceable<IBrowser, ScriptedBrowser> browser;

}  // namespace

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* scheme) {
        size_t n = std::char_traits<char>::length(scheme);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;  // blanks and control characters do not belong in an address
    return true;
}

bool SdlBrowser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Write("browser: refused to open a non-web address");
        return false;
    }
    std::string opener;
    if (!DesktopOpenerPresent(opener)) {
        Log::Write("browser: cannot open " + url + ": no browser opener, tried " + opener);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Write("browser: " + opener + " failed for " + url + ": " + SDL_GetError());
        return false;
    }
    Log::Write("browser: handed " + url + " to " + opener + " (no word back on whether a page showed)");
    return true;
}

bool ScriptedBrowser::Open(const std::string& url) {
    opened.push_back(url);
    return succeed;
}

IBrowser& Browser() { return browser.Get(); }
void SetBrowser(IBrowser* replacement) { browser.Set(replacement); }

}  // namespace Tarvo
