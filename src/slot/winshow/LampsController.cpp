/*
 * Lights sprite overlays in patterns: random twinkles, all together, a running sequence, steadily
 * lit or steadily dark. Start settles which overlays exist, darkens them and launches Flashing,
 * which reads lampFlash on every pass and lights lamps through EnableLamp or EnableAll. The fades
 * run as tweens on the controller's own game object, so a single cancel call addresses them
 * together. lampFlashOld keeps the mode last run, which is how the routine notices a change.
 */
#include "slot/winshow/LampsController.h"

#include <algorithm>

#include "effects/Creator.h"
#include "platform/system/Random.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(LampsController);

void LampsController::Start() {
    enabledCount = 0;
    // Overlays given by the scene win: new ones are made only when none is left after the empty
    // references are dropped.
    std::erase_if(lampsOn, [](const Ref<SpriteRenderer>& r) { return !r; });
    if (lampsOn.empty() && lampOn) {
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
    // Both mode fields default to Random, so Flashing may see no change on its first pass and
    // would not darken the overlays itself.
    DisableAll();
    StartRoutine(Flashing());
}

// Looks at the objects themselves, so lamps lit by EnableAll count here although enabledCount
// ignores them.
int LampsController::LitCount() const {
    return static_cast<int>(std::count_if(lampsOn.begin(), lampsOn.end(), [](const Ref<SpriteRenderer>& r) {
        return r && r->gameObject().activeSelf();
    }));
}

// A bad index, an empty entry or a lamp already active starts no fade but still runs the callback
// at once, so a caller waiting for it can go on.
void LampsController::EnableLamp(int i, float lightDuration, std::function<void()> completeCallBack) {
    if (!IndexOk(i) || !lampsOn[i] || lampsOn[i]->gameObject().activeSelf()) {
        if (completeCallBack) completeCallBack();
        return;
    }
    Ref<SpriteRenderer> lamp = lampsOn[i];
    lamp->gameObject().SetActive(true);
    lamp->color = Color{1, 1, 1, 0};
    ++enabledCount;
    Ref<LampsController> self = this;
    SimpleTween::Value(&gameObject(), 0, 1, 1.2f * lightDuration)
        .SetOnUpdate([lamp](float v) {
            if (!lamp) return;
            // Rises over the first tenth, holds, and falls over the last tenth: v = 0.05 gives
            // 0.5, v = 0.5 gives 5, clamped to 1, and v = 0.95 gives 0.5 again.
            float a = v <= 0.1f ? 10 * v : 10 * (1 - v);
            lamp->color = Color{1, 1, 1, std::clamp(a, 0.0f, 1.0f)};
        })
        .AddCompleteCallBack([lamp, self, cb = std::move(completeCallBack)] {
            if (lamp) {
                lamp->color = Color{1, 1, 1, 0};
                lamp->gameObject().SetActive(false);
            }
            if (self) --self->enabledCount;
            if (cb) cb();
        });
}

void LampsController::CancelLampTweens() { SimpleTween::Cancel(&gameObject(), true); }

void LampsController::DisableAll() {
    // Fades stop first, since a running one would write its own alpha over the colour set below.
    CancelLampTweens();
    for (auto& lamp : lampsOn) {
        if (!lamp) continue;
        lamp->color = Color{1, 1, 1, 0};
        lamp->gameObject().SetActive(false);
    }
}

void LampsController::EnableAll() {
    CancelLampTweens();
    for (auto& lamp : lampsOn) {
        if (!lamp) continue;
        lamp->color = Color::White();
        lamp->gameObject().SetActive(true);
    }
}

void LampsController::CancelTween() {
    cancel = true;
    CancelLampTweens();
}

Routine LampsController::Flashing() {
    while (!cancel) {
        if (lampFlash != lampFlashOld) {
            DisableAll();
            co_await WaitSeconds(0.02f);
        }
        const int count = static_cast<int>(lampsOn.size());
        switch (lampFlash) {
            case LampsFlash::Random: {
                lampFlashOld = LampsFlash::Random;
                // The last lamp is never picked here; a ring of one lamp stays dark in this mode.
                if (count > 1) {
                    int i = Random().Range(0, count - 1);
                    int d = Random().Range(1, 4);
                    // Up to four running fades leave room for one more; a pick that is already lit
                    // is simply skipped.
                    if (enabledCount <= 4) EnableLamp(i, static_cast<float>(d));
                }
                co_await WaitSeconds(0.05f);
                break;
            }
            case LampsFlash::All:
                lampFlashOld = LampsFlash::All;
                // Each fade takes 1.2 s, so the 1.5 s wait leaves about 0.3 s of darkness between
                // flashes.
                for (int i = 0; i < count; ++i) EnableLamp(i, 1);
                co_await WaitSeconds(1.5f);
                break;
            case LampsFlash::Sequence:
                lampFlashOld = LampsFlash::Sequence;
                for (int i = 0; i < count; ++i) {
                    // A fade lasts 0.36 s and the next lamp starts 0.05 s later, so about seven
                    // lamps overlap as a moving trail.
                    EnableLamp(i, 0.3f);
                    co_await WaitSeconds(0.05f);
                }
                co_await WaitSeconds(0.05f);
                break;
            case LampsFlash::NoneEnabled:
                // Done on entry to the mode alone; later passes just wait.
                if (lampFlashOld != LampsFlash::NoneEnabled) EnableAll();
                lampFlashOld = LampsFlash::NoneEnabled;
                co_await WaitSeconds(0.05f);
                break;
            case LampsFlash::NoneDisabled:
                lampFlashOld = LampsFlash::NoneDisabled;
                co_await WaitSeconds(0.05f);
                break;
            default:
                co_await WaitSeconds(0.05f);
                break;
        }
    }
}

}  // namespace Tarvo
