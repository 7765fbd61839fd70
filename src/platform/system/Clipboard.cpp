/*
 * Reads and writes the system clipboard through SDL, and holds the clipboard that Clipboard()
 * hands out and SetClipboard replaces.
 */
#include "platform/system/Clipboard.h"

#include <SDL2/SDL.h>

#include "platform/system/Log.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

Replaceable<IClipboard, ScriptedClipboard> clipboard;

}  // namespace

std::string SdlClipboard::GetText() {
    // SDL allocates this buffer for the caller, so it is copied first and then released with
    // SDL_free, which accepts null.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Write(std::string("clipboard: cannot write: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlClipboard::HasText() { return SDL_HasClipboardText() == SDL_TRUE; }

IClipboard& Clipboard() { return clipboard.Get(); }
void SetClipboard(IClipboard* replacement) { clipboard.Set(replacement); }

}  // namespace Tarvo
