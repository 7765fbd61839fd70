#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "slot/WinPrefabLookup.h"
#include "slot/winshow/WinSymbolBehavior.h"

namespace Tarvo {

// One symbol of a machine. A symbol id is its index in the slot controller's icon array.
class SlotIcon {
public:
    std::string name = "eee";
    SpritePtr iconSprite;
    bool useWildSubstitute = true;  // a wild may stand in for this symbol on a pay line
    SpritePtr iconBlur;             // shown while the reel moves fast
    std::vector<Ref<WinSymbolBehavior>> privateWinBehaviors;  // win animations of this symbol alone

    static void Fields(FieldList<SlotIcon>& f) {
        f("name", &SlotIcon::name)("iconSprite", &SlotIcon::iconSprite)(
            "useWildSubstitute", &SlotIcon::useWildSubstitute)("iconBlur", &SlotIcon::iconBlur)(
            "privateWinBehaviors", &SlotIcon::privateWinBehaviors);
    }

    SlotIcon() = default;
    SlotIcon(SpritePtr iconSprite, std::vector<Ref<WinSymbolBehavior>> privateWinBehaviors,
             bool useWildSubstitute)
        : iconSprite(std::move(iconSprite)),
          useWildSubstitute(useWildSubstitute),
          privateWinBehaviors(std::move(privateWinBehaviors)) {}

    const std::string& Name() const { return name; }

    // Before the record is saved with scene data, it takes its sprite's name.
    void OnBeforeSerialize() { name = iconSprite ? iconSprite->name : "null"; }

    template <class B = WinSymbolBehavior>
    B* GetWinPrefab(std::string_view tag) const {
        return FindWinPrefab<B>(privateWinBehaviors, tag);
    }
};

}  // namespace Tarvo
