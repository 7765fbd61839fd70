/*
 * Measures the active children first and places them in a second pass, since the left edge depends
 * on the total width.
 */
#include "screens/ButtonRow.h"

#include <vector>

#include "platform/ui/RectTransform.h"

namespace Tarvo {

TARVO_COMPONENT(ButtonRow);

void ButtonRow::LateUpdate() {
    std::vector<RectTransform*> shown;
    float width = 0;
    for (auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* r = child->GetComponent<RectTransform>();
        if (!r) continue;
        shown.push_back(r);
        width += r->size().x;
    }
    if (shown.empty()) return;
    width += spacing * static_cast<float>(shown.size() - 1);
    // Two buttons 100 wide with spacing 28 make 228: the left edges fall at -114 and 14.
    float x = -width * 0.5f;
    for (RectTransform* r : shown) {
        const float w = r->size().x;
        r->SetAnchoredPosition({x + w * r->pivot.x, r->anchoredPosition().y});
        x += w + spacing;
    }
}

}  // namespace Tarvo
