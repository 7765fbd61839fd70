#include "effects/LampsController.h"

#include "effects/Creator.h"

namespace Tarvo {

TARVO_COMPONENT(LampsController);

void LampsController::MakeOverlays() {
    // Gathered before any overlay is made, so overlays never get overlays of their own.
    std::vector<Ref<SpriteRenderer>> lamps;
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>())
        if (r->enabled()) lamps.push_back(r);
    for (auto& lamp : lamps) {
        Transform& t = lamp->transform();
        SpriteRenderer* on =
            Creator::CreateSprite(&t, lampOn, t.position(), lamp->sortingLayerID, lamp->sortingOrder + 1);
        if (!on) continue;
        on->gameObject().name = gameObject().name + "On";
        lampsOn.push_back(on);
    }
}

}  // namespace Tarvo
