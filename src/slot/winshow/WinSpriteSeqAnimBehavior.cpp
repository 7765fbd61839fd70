#include "slot/winshow/WinSpriteSeqAnimBehavior.h"

#include "effects/SpriteSequence.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/reels/SlotSymbol.h"

namespace Tarvo {

TARVO_COMPONENT(WinSpriteSeqAnimBehavior);

void WinSpriteSeqAnimBehavior::PlayWin() {
    if (SlotSymbol* symbol = Symbol()) symbol->HideSymbol();
    if (auto* sr = GetComponent<SpriteRenderer>())
        sr->sortingOrder = SymbolSortingOrder() + GetNextAddSortingOrder();
    // A copy made from a template that was not set to play on its own is started here.
    if (auto* seq = GetComponent<SpriteSequence>(); seq && !seq->isPlaying()) seq->Play();
}

}  // namespace Tarvo
