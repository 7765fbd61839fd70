#pragma once
#include "slot/winshow/WinSymbolBehavior.h"

namespace Tarvo {

// The symbol hides and the effect's own flip-book (a SpriteSequence on the template) plays in its place.
class WinSpriteSeqAnimBehavior : public WinSymbolBehavior {
public:
    static void Fields(FieldList<WinSpriteSeqAnimBehavior>& f) { f.Inherit<WinSymbolBehavior>(); }

    void PlayWin() override;
};

}  // namespace Tarvo
