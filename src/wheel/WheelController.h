#pragma once
#include <functional>
#include <vector>

#include "effects/LampsController.h"
#include "input/SceneButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "tween/EaseAnim.h"
#include "tween/TweenSeq.h"
#include "wheel/RotDir.h"

namespace TarvoFW {

using namespace Tarvo;

class Sector;
class ArrowBeviour;
class PointerBehavior;

// One prize wheel: draws the winning sector uniformly, turns the reel in three eased phases so that it
// ends under the pointer, lights it and reports its coins. Sector i sits at 90 - i * (360 / n) degrees,
// so a counter-clockwise turn of one sector angle brings the next sector under the pointer.
class WheelController : public Component {
public:
    Ref<Transform> Reel;
    Ref<Transform> pointerAnimator;
    Ref<PointerBehavior> pointerBehavior;
    Ref<LampsController> lampsController;
    Ref<SceneButton> spinButton;
    Ref<ArrowBeviour> arrowBeviour;
    Ref<SpriteRenderer> sectorLight;
    float inRotTime = 0.2f;
    float inRotAngle = 5;
    float mainRotTime = 1;
    EaseAnim mainRotEase = EaseAnim::EaseLinear;
    float outRotTime = 0.2f;
    float outRotAngle = 5;
    float spinStartDelay = 0;
    int spinSpeedMultiplier = 1;
    RotDir rotDir = RotDir::Counter;
    LampsFlash lampsFlashAtStart = LampsFlash::Random;
    LampsFlash lampsFlashDuringSpin = LampsFlash::Sequence;
    LampsFlash lampsFlashEnd = LampsFlash::All;
    int lightBlinkCount = 4;
    int arrowBlinkCount = 2;
    AudioClipPtr spinSound;
    bool simulate = false;
    int simPos = 0;
    bool debug = false;
    Ref<SceneButton> backGroundButton;

    Event<int, bool> SpinResultEvent;

    static void Fields(FieldList<WheelController>& f);
    static void Methods(MethodList<WheelController>& m);

    void OnValidate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { CancelSpin(); }

    void StartSpin() { StartSpin({}); }
    void StartSpin(std::function<void()> completeCallBack);
    void CancelSpin();
    // For a wheel that goes before its turn has ended: lands at once on the sector the turn drew (one is
    // drawn now when no turn has begun) and reports it as a turn would, without the show.
    void FinishNow();
    void CancelLight();
    int GetWin(bool& isBigWin) const;
    void SetBlocked(bool blockSpin, bool blockBkgButton);

    // Turn from sector c to sector t of n, r = +1 counter-clockwise, -1 clockwise (before extra turns).
    static float AngleToTarget(int c, int t, int n, float r);

    SceneButton* BackGroundButton() const { return backGroundButton.get(); }
    bool Blocked() const { return blocked; }
    bool Turning() const { return turning_; }
    int CurrSector() const { return currSector; }
    int SectorsCount() const { return sectorsCount; }
    float AngleSpeed() const { return angleSpeed; }
    const std::vector<Ref<Sector>>& Sectors() const { return sectors; }

private:
    void CollectSectors();
    void ApplyClamps();
    void Turn(float degrees);
    void StopPointer();
    void SetLamps(LampsFlash mode);
    void CheckResult();
    void ResultStep(const std::function<void()>& completeCallBack);
    void SectorLightShow();
    void ShowSpinButtonUsable(bool usable);
    float SoundVolume() const;
    bool SoundIsOn() const;

    std::vector<Ref<Sector>> sectors;
    int sectorsCount = 0;
    float sectorAngleDeg = 0;
    float sectorAngleRad = 0;
    int rand = 0;
    int currSector = 0;
    int nextSector = 0;
    float angleSpeed = 0;
    float rotDirF = 1;
    // A wheel starts blocked: whoever shows it unblocks it, and that shows the invitation arrow.
    bool blocked = true;
    bool turning_ = false;
    bool started_ = false;
    std::function<void()> spinDone_;  // the running turn's completion, kept for FinishNow
    TweenSeq tS;
    TweenSeq lightTS;
    bool lightRunning_ = false;
    float tickTravel_ = 0;
    Ref<AudioSource> audio_;
    // The spin button's pictures and captions as designed, dimmed while it cannot be used.
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> spinLooks_;
    std::vector<std::pair<Ref<TextMesh>, Color>> spinCaptions_;
    bool spinLooksTaken_ = false;
};

}  // namespace TarvoFW
