#pragma once
#include <string_view>

namespace Tarvo {

class WinSymbolBehavior;

// The machine's shared win templates as a symbol on a reel asks for them. The slot controller answers;
// a reel finds it among the parents of its tiles, so the reels need nothing else of the controller.
class WinTemplateLookup {
public:
    virtual ~WinTemplateLookup() = default;
    // The first template whose tag contains `tag`, or nullptr.
    virtual WinSymbolBehavior* GetWinPrefab(std::string_view tag) const = 0;
};

}  // namespace Tarvo
