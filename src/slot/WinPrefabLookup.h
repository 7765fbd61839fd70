#pragma once
#include <string_view>

namespace Tarvo {

// The first win behaviour whose tag contains `tag` (ordinal), in list order; nullptr when none does.
// Shared by a symbol's own list and the slot controller's list.
template <class B, class List>
B* FindWinPrefab(const List& behaviors, std::string_view tag) {
    for (const auto& ref : behaviors) {
        B* b = ref.get();
        if (b && b->winTag.find(tag) != decltype(b->winTag)::npos) return b;
    }
    return nullptr;
}

}  // namespace Tarvo
