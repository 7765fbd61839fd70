/*
 * Finds the symbol and the machine above a new effect, then starts it. PlayWin runs last in Start
 * because the effects read what was noted before it.
 */
#include "slot/winshow/WinSymbolBehavior.h"

#include "slot/reels/SlotSymbol.h"
#include "slot/winshow/WinJumpTargets.h"
#include "slot/winshow/WinTemplateLookup.h"

namespace Tarvo {

TARVO_COMPONENT(WinSymbolBehavior);

int WinSymbolBehavior::GetNextAddSortingOrder() {
    // 99 gives 100, and 100 gives 0.
    AddSortingOrder = AddSortingOrder < 100 ? AddSortingOrder + 1 : 0;
    return AddSortingOrder;
}

void WinSymbolBehavior::Start() {
    symbol_ = GetComponentInParent<SlotSymbol>();
    symbolSprite_ = symbol_ ? symbol_->GetSprite() : nullptr;
    symbolSortingOrder_ = symbol_ ? symbol_->GetSortingOrder() : defaultSortingOrder;
    symbolSortingLayerID_ = symbol_ ? symbol_->GetSortingLayerID() : defaultSortingLayerID;
    slot_.reset();
    // The search starts at the effect's own object and climbs, so the nearest holder of either
    // interface wins; components already marked for destruction are passed over.
    for (GameObject* g = &gameObject(); g && !slot_; g = g->parentObject())
        for (auto& c : g->components())
            if ((dynamic_cast<WinJumpTargets*>(c.get()) || dynamic_cast<WinTemplateLookup*>(c.get())) &&
                !c->DestroyRequested()) {
                slot_ = c.get();
                break;
            }
    PlayWin();
}

}  // namespace Tarvo
