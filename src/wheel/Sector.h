/*
 * Holds the prize data of one field: the amount and big-win flag that a spin reports, plus the
 * effects, event and sound for a hit. Start finds the label, and SetCoins keeps it in step with
 * the amount.
 */
#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"

namespace TarvoFW {

using namespace Tarvo;

// One prize field of a wheel. Its label is the text on its own object.
class Sector : public Component {
public:
    // Direct writes skip the lower bound of 0 and the label refresh that SetCoins does.
    int coins = 0;
    bool bigWin = false;
    std::vector<Template> hitPrefabs;
    float destroyTime = 3;
    SceneEvent hitEvent;
    AudioClipPtr hitSound;
    Ref<TextMesh> textMesh;

    static void Fields(FieldList<Sector>& f) {
        f("coins", &Sector::coins)("bigWin", &Sector::bigWin)("hitPrefabs", &Sector::hitPrefabs)(
            "destroyTime", &Sector::destroyTime)("hitEvent", &Sector::hitEvent)("hitSound",
                                                                                &Sector::hitSound);
    }

    int Coins() const { return coins; }
    void SetCoins(int value);
    bool BigWin() const { return bigWin; }

    void OnValidate() override;
    void Start() override;
    void PlayHit(Vector3 position);

private:
    void RefreshLabel();
};

}  // namespace TarvoFW
