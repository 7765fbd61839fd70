/*
 * Keeps a prize amount from going negative, shows it as text and spawns the effects of a hit.
 */
#include "wheel/Sector.h"

#include <algorithm>

#include "platform/system/Format.h"

namespace TarvoFW {

void Sector::OnValidate() { coins = std::max(coins, 0); }

void Sector::Start() {
    // Null when the object carries no text; RefreshLabel then does nothing.
    textMesh = GetComponent<TextMesh>();
    RefreshLabel();
}

void Sector::SetCoins(int value) {
    coins = std::max(value, 0);
    RefreshLabel();
}

void Sector::RefreshLabel() {
    if (textMesh) textMesh->text = Format::Number(coins);
}

void Sector::PlayHit(Vector3 position) {
    for (const Template& t : hitPrefabs) {
        if (!t.valid()) continue;
        GameObject* go = t.Instantiate();
        if (!go) continue;
        go->transform().SetPosition(position);
        // Each effect is removed by its own timer.
        Destroy(go, destroyTime);
    }
    hitEvent.Invoke();
}

TARVO_COMPONENT(Sector);

}  // namespace TarvoFW
