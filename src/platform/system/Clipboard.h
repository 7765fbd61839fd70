#pragma once
#include <string>

namespace Tarvo {

// The system clipboard, text only.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() = 0;  // "" when empty or unreadable
    virtual bool SetText(const std::string& text) = 0;
    virtual bool HasText() = 0;
};

// Through SDL; needs the video subsystem, which a real window starts.
class SdlClipboard final : public IClipboard {
public:
    std::string GetText() override;
    bool SetText(const std::string& text) override;
    bool HasText() override;
};

// An in-memory clipboard that tests fill and read.
class ScriptedClipboard final : public IClipboard {
public:
    std::string GetText() override { return text; }
    bool SetText(const std::string& t) override {
        text = t;
        ++writes;
        return true;
    }
    bool HasText() override { return !text.empty(); }
    std::string text;
    int writes = 0;
};

// The clipboard the game uses; an in-memory one until the backend sets the system's.
IClipboard& Clipboard();
void SetClipboard(IClipboard* clipboard);  // nullptr restores the in-memory one

}  // namespace Tarvo
