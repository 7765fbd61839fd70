/*
 * Puts a lit picture over each enabled lamp image and records it in lampsOn.
 */
#include "wheel/LampsControllerGUI.h"

#include "platform/ui/RectTransform.h"

namespace TarvoFW {

TARVO_COMPONENT(LampsControllerGUI);

void LampsControllerGUI::MakeOverlays() {
    // Gathered before any overlay is made, so overlays never get overlays of their own.
    std::vector<Ref<Image>> lamps;
    // The address test leaves out a picture on the ring's own object.
    for (Image* image : GetComponentsInChildren<Image>())
        if (image->enabled() && &image->gameObject() != &gameObject()) lamps.push_back(image);
    for (auto& lamp : lamps) {
        GameObject& on = GameObject::Create(gameObject().name + "On", &lamp->transform());
        auto& rect = on.AddComponent<RectTransform>();
        // Anchors at the parent's corners with no extra size make the overlay exactly as large as
        // its lamp.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& image = on.AddComponent<Image>();
        image.sprite = lampOn;
        image.raycastTarget = false;
        lampsOn.push_back(&image);
    }
}

}  // namespace TarvoFW
