#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

class SlotSymbol;

// A win animation shown on a winning symbol. Templates of it are kept by a symbol or by the machine and
// found by their tag; a symbol copies one onto itself when it shows a win and destroys the copy when the
// win ends, so every shown win plays from its start. Destroying the copy cancels it.
class WinSymbolBehavior : public Component {
public:
    std::string winTag;
    int defaultSortingOrder = 10;
    int defaultSortingLayerID = 0;

    static void Fields(FieldList<WinSymbolBehavior>& f) {
        f("winTag", &WinSymbolBehavior::winTag)("defaultSortingOrder",
                                                &WinSymbolBehavior::defaultSortingOrder)(
            "defaultSortingLayerID", &WinSymbolBehavior::defaultSortingLayerID);
    }

    // The last extra drawing order handed out, shared by every effect.
    static inline int AddSortingOrder = 0;
    // One above the last, wrapping to 0 after 100: a later effect draws above an earlier one.
    static int GetNextAddSortingOrder();

    const std::string& WinTag() const { return winTag; }
    SlotSymbol* Symbol() const { return symbol_.get(); }
    SpritePtr SymbolSprite() const { return symbolSprite_; }
    int SymbolSortingOrder() const { return symbolSortingOrder_; }
    int SymbolSortingLayerID() const { return symbolSortingLayerID_; }
    // The machine among the parents (what holds the jump targets).
    Component* Slot() const { return slot_.get(); }

    virtual void PlayWin() {}
    virtual void Cancel() {}

    void Start() override;
    void OnDestroy() override { Cancel(); }

private:
    Ref<SlotSymbol> symbol_;
    SpritePtr symbolSprite_;
    int symbolSortingOrder_ = 10;
    int symbolSortingLayerID_ = 0;
    Ref<Component> slot_;
};

}  // namespace Tarvo
