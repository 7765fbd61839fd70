/*
 * Opens links in the system's browser once they pass a check for a plain http or https address.
 * Callers reach the current browser through a replaceable global; the system one hands the address
 * to SDL or xdg-open, while the scripted one only records it.
 */
#include "platform/system/Browser.h"

#include <cctype>

#include "platform/system/Log.h"
#include "platform/system/ProcessLauncher.h"
#include "platform/system/Replaceable.h"
#include "platform/system/SafeText.h"

#if !defined(__linux__) || defined(__ANDROID__)
#include <SDL2/SDL.h>
#define TARVO_BROWSER_THROUGH_SDL 1
#endif

namespace Tarvo {
namespace {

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

bool SystemBrowser::Open(const std::string& url) {
    // Checked before either way of opening; the refused text itself is kept out of the log.
    if (!IsWebAddress(url)) {
        Log::Write("browser: refused to open a non-web address");
        return false;
    }
#ifdef TARVO_BROWSER_THROUGH_SDL
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Write("browser: cannot open " + SafeText::WithoutQuery(url) + ": " + SDL_GetError());
        return false;
    }
    Log::Write("browser: handed " + SafeText::WithoutQuery(url) +
               " to the system (no word back on whether a page showed)");
#else
    // The address cannot pass for an option: it starts with its scheme.
    ProcessResult r = ProcessLauncher().Start({"xdg-open", url});
    // Started means only that the opener was launched, which is as much as a true result promises.
    if (r.status != ProcessResult::Status::Started) {
        Log::Write("browser: cannot open " + SafeText::WithoutQuery(url) + ": " + r.error);
        return false;
    }
    Log::Write("browser: handed " + SafeText::WithoutQuery(url) +
               " to xdg-open (no word back on whether a page showed)");
#endif
    return true;
}

// Records before answering and without checking the address, so tests also see requests that
// SystemBrowser would refuse.
bool ScriptedBrowser::Open(const std::string& url) {
    opened.push_back(url);
    return succeed;
}

IBrowser& Browser() { return browser.Get(); }
void SetBrowser(IBrowser* replacement) { browser.Set(replacement); }

}  // namespace Tarvo
