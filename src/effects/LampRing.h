/*
 * Runs a ring of lamp overlays from one endless routine that reads the current mode on each pass
 * and starts fades to suit it. Start settles the list of overlays, darkens them and then launches
 * the routine, so a pass always finds the list ready. A fade is a tween held by the ring's own
 * object, which lets one cancel reach the fades of the whole ring. An overlay's active flag
 * doubles as its busy mark: a lamp that is already active is not started again.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "effects/LampsFlash.h"
#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/system/Random.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

// The lighting of a lamp ring, whatever a lamp is drawn with (a world sprite, a canvas picture): each lamp
// has a lit overlay that fades in and out, and the ring's routine lights the overlays by `lampFlash`.
// Other components change how the ring lights only through `lampFlash`.
template <class Lamp>
class LampRing : public Component {
public:
    SpritePtr lampOn;
    std::vector<Ref<Lamp>> lampsOn;
    // Fades begun by EnableLamp and not yet completed. EnableAll leaves it alone, so it can differ
    // from LitCount.
    int enabledCount = 0;
    // Ends the routine, which tests it only between passes.
    bool cancel = false;
    LampsFlash lampFlash = LampsFlash::Random;
    // The mode the last pass ran; a difference from lampFlash makes the routine clear the ring
    // first.
    LampsFlash lampFlashOld = LampsFlash::Random;

    static void Fields(FieldList<LampRing>& f) {
        f("lampOn", &LampRing::lampOn)("lampsOn", &LampRing::lampsOn)("lampFlash", &LampRing::lampFlash);
    }

    void Start() override {
        enabledCount = 0;
        // Dead entries go before the emptiness test, so a list holding nothing else still gets
        // overlays made.
        std::erase_if(lampsOn, [](const Ref<Lamp>& r) { return !r; });
        if (lampsOn.empty() && lampOn) MakeOverlays();
        DisableAll();
        this->StartRoutine(Flashing());
    }
    void OnDestroy() override { CancelTween(); }

    void EnableLamp(int i, float lightDuration, std::function<void()> completeCallBack = {}) {
        // A lamp that can't be started still reports completion, at once, so a caller waiting on
        // the callback isn't left hanging.
        if (!IndexOk(i) || !lampsOn[i] || lampsOn[i]->gameObject().activeSelf()) {
            if (completeCallBack) completeCallBack();
            return;
        }
        Ref<Lamp> lamp = lampsOn[i];
        lamp->gameObject().SetActive(true);
        lamp->color = Color{1, 1, 1, 0};
        ++enabledCount;
        Ref<LampRing> self = this;
        SimpleTween::Value(&this->gameObject(), 0, 1, 1.2f * lightDuration)
            .SetOnUpdate([lamp](float v) {
                if (!lamp) return;
                // Rises over the first tenth, holds full, falls over the last tenth: v = 0.05
                // gives 0.5, v = 0.5 gives 5, clamped to 1, and v = 0.95 gives 0.5. With
                // lightDuration 1 the tween takes 1.2 s, about 0.96 s of it at full light.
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
    void EnableAll() {
        // Running fades stop first, or their next update would overwrite the full white set here.
        CancelLampTweens();
        for (auto& lamp : lampsOn) {
            if (!lamp) continue;
            lamp->color = Color::White();
            lamp->gameObject().SetActive(true);
        }
    }
    void DisableAll() {
        CancelLampTweens();
        for (auto& lamp : lampsOn) {
            if (!lamp) continue;
            lamp->color = Color{1, 1, 1, 0};
            lamp->gameObject().SetActive(false);
        }
    }
    bool IndexOk(int i) const { return i >= 0 && i < static_cast<int>(lampsOn.size()); }
    void CancelTween() {
        cancel = true;
        CancelLampTweens();
    }

    int LitCount() const {  // overlays active now
        return static_cast<int>(std::count_if(lampsOn.begin(), lampsOn.end(), [](const Ref<Lamp>& r) {
            return r && r->gameObject().activeSelf();
        }));
    }

protected:
    // Fills lampsOn with one dark overlay per lamp when the designer listed none.
    virtual void MakeOverlays() = 0;

private:
    void CancelLampTweens() { SimpleTween::Cancel(&this->gameObject(), true); }

    Routine Flashing() {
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
                        // Tested before the start, so this mode adds a fifth lamp but not a sixth.
                        if (enabledCount <= 4) EnableLamp(i, static_cast<float>(d));
                    }
                    co_await WaitSeconds(0.05f);
                    break;
                }
                case LampsFlash::All:
                    lampFlashOld = LampsFlash::All;
                    for (int i = 0; i < count; ++i) EnableLamp(i, 1);
                    // Each flash lasts 1.2 s, which leaves about 0.3 s of dark before the next.
                    co_await WaitSeconds(1.5f);
                    break;
                case LampsFlash::Sequence:
                    lampFlashOld = LampsFlash::Sequence;
                    for (int i = 0; i < count; ++i) {
                        // A fade takes 0.36 s and lamps start about 0.05 s apart, so a run of
                        // roughly seven or eight is lit at once. A mode change waits for the end
                        // of the round.
                        EnableLamp(i, 0.3f);
                        co_await WaitSeconds(0.05f);
                    }
                    co_await WaitSeconds(0.05f);
                    break;
                case LampsFlash::NoneEnabled:
                    // Lights the ring only on entering the mode, so the old mode must be tested
                    // before it is overwritten.
                    if (lampFlashOld != LampsFlash::NoneEnabled) EnableAll();
                    lampFlashOld = LampsFlash::NoneEnabled;
                    co_await WaitSeconds(0.05f);
                    break;
                case LampsFlash::NoneDisabled:
                    // Nothing to switch off here: the change of mode has already darkened the
                    // ring.
                    lampFlashOld = LampsFlash::NoneDisabled;
                    co_await WaitSeconds(0.05f);
                    break;
                default:
                    co_await WaitSeconds(0.05f);
                    break;
            }
        }
    }
};

}  // namespace Tarvo
