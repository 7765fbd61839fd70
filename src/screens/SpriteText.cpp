/*
 * Copies the stored sorting order and layer to a renderer. The setters store first, so a value set
 * while there is no renderer is applied by a later refresh.
 */
#include "screens/SpriteText.h"

namespace Tarvo {

void SpriteText::SetSortingOrder(int order) {
    sortingOrder = order;
    RefreshSort();
}

void SpriteText::SetSortingLayerID(int layer) {
    sortingLayerID = layer;
    RefreshSort();
}

void SpriteText::RefreshSort() {
    if (!rend) rend = GetComponent<Renderer>();
    if (!rend) return;
    rend->sortingOrder = sortingOrder;
    rend->sortingLayerID = sortingLayerID;
}

TARVO_COMPONENT(SpriteText);

}  // namespace Tarvo
