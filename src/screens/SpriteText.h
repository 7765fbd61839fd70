#pragma once
#include "platform/render/Renderer.h"

namespace Tarvo {

// Puts a world-space text (or any renderer on its object) into a chosen draw order, so a label over a
// symbol draws in front of it.
class SpriteText : public Component {
public:
    int sortingOrder = 0;
    int sortingLayerID = 0;
    Ref<Renderer> rend;

    static void Fields(FieldList<SpriteText>& f) {
        f("sortingOrder", &SpriteText::sortingOrder)("sortingLayerID", &SpriteText::sortingLayerID)(
            "rend", &SpriteText::rend);
    }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    int SortingLayerID() const { return sortingLayerID; }
    void SetSortingLayerID(int layer);

    void RefreshSort();
    void OnValidate() override { RefreshSort(); }
    void Start() override { RefreshSort(); }
};

}  // namespace Tarvo
