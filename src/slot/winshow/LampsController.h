#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/winshow/LampsFlash.h"

namespace Tarvo {

// A row or ring of lamp sprites. Each lamp shows its unlit picture; a lit overlay above it fades in and out.
// Other components change how the ring lights only through `lampFlash`.
class LampsController : public Component {
public:
    SpritePtr lampOn;
    std::vector<Ref<SpriteRenderer>> lampsOn;
    int enabledCount = 0;
    bool cancel = false;
    LampsFlash lampFlash = LampsFlash::Random;
    LampsFlash lampFlashOld = LampsFlash::Random;

    static void Fields(FieldList<LampsController>& f) {
        f("lampOn", &LampsController::lampOn)("lampsOn", &LampsController::lampsOn)(
            "lampFlash", &LampsController::lampFlash);
    }

    void Start() override;
    void OnDestroy() override { CancelTween(); }

    void EnableLamp(int i, float lightDuration, std::function<void()> completeCallBack = {});
    void EnableAll();
    void DisableAll();
    bool IndexOk(int i) const { return i >= 0 && i < static_cast<int>(lampsOn.size()); }
    void CancelTween();

    int LitCount() const;  // overlays active now

private:
    Routine Flashing();
    void CancelLampTweens();
};

}  // namespace Tarvo
