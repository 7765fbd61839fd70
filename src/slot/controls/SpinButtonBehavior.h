#pragma once
#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"

namespace Tarvo {

class SlotControls;
class SceneButton;

// The spin button: a release spins; holding it two seconds starts auto spinning instead. A press while
// auto spinning ends the series, and its release spins nothing: a press meant to stop must not charge a bet.
class SpinButtonBehavior : public Component {
public:
    static constexpr float HoldToAutoSeconds = 2.0f;

    Ref<TextMesh> autoText;
    Ref<SlotControls> slotControls;

    Event<> ClickEvent;
    Event<bool> TrySetAutoEvent;

    static void Fields(FieldList<SpinButtonBehavior>& f);

    void Awake() override;
    void Start() override;

    // The touch messages of the button on this object; callable directly.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

private:
    bool Usable() const;
    bool InAuto() const;
    void SetButtonText(bool autoOn);
    Routine HoldTimer();

    bool up = true;
    float downTime = 0;
    RoutineHandle timer_{};
    bool timing_ = false;
    bool stoppedAuto_ = false;  // this press ended auto spinning
    Subscription autoState_;
    std::vector<Subscription> touches_;
};

}  // namespace Tarvo
