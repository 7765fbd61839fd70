/*
 * Finds a graphic's RectTransform, adding one to its object when the lookup comes back empty, and
 * its Canvas through a parent lookup.
 */
#include "platform/render/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/RectTransform.h"

namespace Tarvo {

RectTransform& Graphic::rectTransform() {
    if (auto* r = GetComponent<RectTransform>()) return *r;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace Tarvo
