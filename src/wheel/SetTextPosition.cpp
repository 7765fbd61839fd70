/*
 * Spreads the direct children that carry a Sector evenly round a circle; other children are passed
 * over and take no slot.
 */
#include "wheel/SetTextPosition.h"

#include <cmath>
#include <vector>

#include "wheel/Sector.h"

namespace TarvoFW {

TARVO_COMPONENT(SetTextPosition);

void SetTextPosition::SetPostion() {
    std::vector<Transform*> sectors;
    for (std::size_t i = 0; i < transform().childCount(); ++i)
        if (Transform* child = transform().GetChild(i); child->gameObject().GetComponent<Sector>())
            sectors.push_back(child);
    if (sectors.empty()) return;
    const float step = 360.0f / static_cast<float>(sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // Eight sectors give a step of 45, so the first stands at 90 degrees, the second at 45,
        // the third at 0.
        const float angle = 90.0f - step * static_cast<float>(i);
        const float rad = angle * 3.14159265358979f / 180.0f;
        Transform* s = sectors[i];
        s->SetLocalPosition({dist * std::cos(rad), dist * std::sin(rad), s->localPosition().z});
        s->SetLocalEulerAngles({0, 0, angle});
    }
}

}  // namespace TarvoFW
