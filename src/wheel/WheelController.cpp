/*
 * Takes a spin from the draw to the reported prize. Update keeps renewing `rand`, and StartSpin
 * fixes the latest value, or `simPos` when simulating, in `nextSector`; the outcome is settled
 * before the reel moves. The turn is a sequence of three rotations and a closing step, and
 * `currSector` takes over `nextSector` at the end of the third, which is where GetWin looks up the
 * coins. FinishNow reaches the same result event without the turn, while CancelSpin stops tweens,
 * light and sound and reports nothing. The sectors must be collected first, since draws, angles
 * and index checks depend on `sectorsCount`.
 */
#include "wheel/WheelController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "audio/SoundMaster.h"
#include "platform/system/Random.h"
#include "tween/SimpleTween.h"
#include "wheel/ArrowBeviour.h"
#include "wheel/PointerBehavior.h"
#include "wheel/Sector.h"

namespace TarvoFW {

// Scene files set the fields by these names, so renaming one here leaves existing scenes behind.
// Running state such as `currSector` is not listed.
void WheelController::Fields(FieldList<WheelController>& f) {
    f("Reel", &WheelController::Reel)("pointerAnimator", &WheelController::pointerAnimator)(
        "pointerBehavior", &WheelController::pointerBehavior)(
        "lampsController", &WheelController::lampsController)("spinButton", &WheelController::spinButton)(
        "arrowBeviour", &WheelController::arrowBeviour)("sectorLight", &WheelController::sectorLight)(
        "inRotTime", &WheelController::inRotTime)("inRotAngle", &WheelController::inRotAngle)(
        "mainRotTime", &WheelController::mainRotTime)("mainRotEase", &WheelController::mainRotEase)(
        "outRotTime", &WheelController::outRotTime)("outRotAngle", &WheelController::outRotAngle)(
        "spinStartDelay", &WheelController::spinStartDelay)(
        "spinSpeedMultiplier", &WheelController::spinSpeedMultiplier)("rotDir", &WheelController::rotDir)(
        "lampsFlashAtStart", &WheelController::lampsFlashAtStart)("lampsFlashDuringSpin",
                                                                  &WheelController::lampsFlashDuringSpin)(
        "lampsFlashEnd", &WheelController::lampsFlashEnd)("lightBlinkCount",
                                                          &WheelController::lightBlinkCount)(
        "arrowBlinkCount", &WheelController::arrowBlinkCount)("spinSound", &WheelController::spinSound)(
        "simulate", &WheelController::simulate)("simPos", &WheelController::simPos)(
        "debug", &WheelController::debug)("backGroundButton", &WheelController::backGroundButton);
}

// StartSpin has two overloads, so the cast is needed to pick the one without arguments.
void WheelController::Methods(MethodList<WheelController>& m) {
    m("StartSpin", static_cast<void (WheelController::*)()>(&WheelController::StartSpin))(
        "CancelSpin", &WheelController::CancelSpin)("CancelLight", &WheelController::CancelLight);
}

void WheelController::OnValidate() { ApplyClamps(); }

void WheelController::ApplyClamps() {
    inRotTime = std::clamp(inRotTime, 0.0f, 1.0f);
    inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
    mainRotTime = std::max(mainRotTime, 0.1f);
    outRotTime = std::clamp(outRotTime, 0.0f, 1.0f);
    outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);
    spinStartDelay = std::max(spinStartDelay, 0.0f);
    // At least one extra turn keeps the main rotation positive when going clockwise, where
    // AngleToTarget can be negative: from 0 to 7 of 8 it gives -315, and 360 more leaves 45 to
    // turn.
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
    lightBlinkCount = std::max(lightBlinkCount, 0);
    // With no sectors there is nothing to force: the clamp must not give -1.
    simPos = sectorsCount > 0 ? std::clamp(simPos, 0, sectorsCount - 1) : 0;
}

// Clears first, since FinishNow and Start may both call it. The order of the returned list becomes
// the sector index, so it has to match the layout round the reel.
void WheelController::CollectSectors() {
    sectors.clear();
    Transform& root = Reel ? *Reel : transform();
    for (Sector* s : root.gameObject().GetComponentsInChildren<Sector>()) sectors.push_back(s);
    sectorsCount = static_cast<int>(sectors.size());
}

void WheelController::Start() {
    started_ = true;
    CollectSectors();
    if (debug) Log::Write("sectorsCount: " + std::to_string(sectorsCount));
    if (sectorsCount > 0) {
        // Eight sectors give 45 degrees. With none the angle stays 0, which the tick code in
        // StartSpin tests before it calls fmod.
        sectorAngleDeg = 360.0f / static_cast<float>(sectorsCount);
        sectorAngleRad = sectorAngleDeg * 3.14159265358979f / 180.0f;
    }
    StopPointer();
    SetLamps(lampsFlashAtStart);
    if (sectorLight) sectorLight->color = Color(1, 1, 1, 0);
    rand = sectorsCount > 0 ? Random().Range(0, sectorsCount) : 0;
    audio_ = GetComponent<AudioSource>();
}

// The draw is renewed each frame, so the sector depends on the frame in which StartSpin is called.
void WheelController::Update() {
    if (sectorsCount > 0) rand = Random().Range(0, sectorsCount);
}

// The caller multiplies the result by r again when it turns the reel. For 8 sectors, 1 to 3 gives
// 90 counter-clockwise and -90 clockwise, 3 to 1 gives 270 and 450, and staying on a sector gives
// a full 360. With n = 0 the angle is 0.
float WheelController::AngleToTarget(int c, int t, int n, float r) {
    const float d = n > 0 ? 360.0f / static_cast<float>(n) : 0.0f;
    if (c < t) return r * static_cast<float>(t - c) * d;
    return d * (static_cast<float>(n) - r * static_cast<float>(c - t));
}

// A scene without a SoundMaster counts as sound on, and SoundVolume then answers 1.
bool WheelController::SoundIsOn() const {
    SoundMaster* m = SoundMaster::Instance();
    return m ? m->SoundOn() : true;
}

float WheelController::SoundVolume() const {
    SoundMaster* m = SoundMaster::Instance();
    return m ? m->Volume() : 1.0f;
}

void WheelController::Turn(float degrees) {
    Transform& reel = Reel ? *Reel : transform();
    reel.Rotate({0, 0, degrees});
}

void WheelController::StopPointer() {
    tickTravel_ = 0;
    if (pointerAnimator) pointerAnimator->SetLocalEulerAngles({0, 0, 0});
}

void WheelController::SetLamps(LampsFlash mode) {
    if (lampsController) lampsController->lampFlash = mode;
}

// A call during a turn only cancels the arrow's tween; its callback is not kept and does not run.
void WheelController::StartSpin(std::function<void()> completeCallBack) {
    if (arrowBeviour) arrowBeviour->CancelTween();
    if (turning_) return;
    if (debug) Log::Write("rand: " + std::to_string(rand));
    nextSector = rand;
    SetBlocked(true, true);
    CancelLight();

    const bool soundOn = SoundIsOn();
    if (audio_) {
        audio_->Stop();
        if (spinSound && soundOn) {
            audio_->clip = spinSound;
            audio_->loop = true;
            audio_->volume = SoundVolume();
            audio_->Play();
        }
    }
    rotDirF = rotDir == RotDir::ClockWise ? -1.0f : 1.0f;
    // Clamping comes before `simPos` and the angles are read, so values changed since the last
    // OnValidate are in range and `nextSector` stays a usable index.
    ApplyClamps();
    SetLamps(lampsFlashDuringSpin);
    if (simulate) nextSector = simPos;
    const float angle = AngleToTarget(currSector, nextSector, sectorsCount, rotDirF);
    if (debug) Log::Write("next: " + std::to_string(nextSector) + " ;angle: " + std::to_string(angle));

    turning_ = true;
    spinDone_ = completeCallBack;
    tS = TweenSeq();
    // The callbacks run after this method has returned, when the component may be gone, so they
    // hold Refs and test `self` before use.
    Ref<WheelController> self = this;
    Ref<GameObject> target = &gameObject();
    const float r = rotDirF;
    // A tween reports its total so far, but Turn wants the change since the last update. `prev`
    // keeps the last total, shared by a step and its update callback, and goes back to 0 with each
    // new tween.
    auto prev = std::make_shared<float>(0.0f);
    // Copied so that the three phases agree on the angles even if a field is edited during the
    // turn; otherwise the reel would stop off its sector.
    const float inAngle = inRotAngle, inTime = inRotTime, startDelay = spinStartDelay;
    const float mainTime = mainRotTime, outAngle = outRotAngle, outTime = outRotTime;
    const EaseAnim mainEase = mainRotEase;
    const float a = angle + static_cast<float>(spinSpeedMultiplier) * 360.0f;

    tS.Add([=](std::function<void()> done) {
        *prev = 0;
        SimpleTween::Value(target, 0.0f, inAngle, inTime)
            .SetDelay(startDelay)
            .SetOnUpdate([=](float v) {
                if (self) self->Turn((*prev - v) * r);
                *prev = v;
            })
            .AddCompleteCallBack(done);
    });
    // The main phase also makes up for the pull back before it and the overshoot that the last
    // phase takes back. From 1 to 3 of 8 with the default fields, a = 90 + 360 = 450: the reel
    // turns -5, +460 and -5, which is 450 in all.
    tS.Add([=](std::function<void()> done) {
        *prev = 0;
        SimpleTween::Value(target, 0.0f, -(a + outAngle + inAngle), mainTime)
            .SetEase(mainEase)
            .SetOnUpdate([=](float v) {
                if (!self) return;
                const float step = (*prev - v) * r;
                *prev = v;
                self->Turn(step);
                // Degrees turned in this update, signed by direction; not a rate per second.
                self->angleSpeed = step;
                // The flap leans with the speed and ticks once per sector passed.
                if (self->pointerAnimator)
                    self->pointerAnimator->SetLocalEulerAngles(
                        {0, 0, std::clamp(std::abs(step) * 2.0f, 0.0f, 30.0f) * r});
                // The remainder is carried over: with sectors of 45 degrees, 40 travelled and a
                // step of 10 give a tick and leave 5.
                self->tickTravel_ += std::abs(step);
                if (self->sectorAngleDeg > 0 && self->tickTravel_ >= self->sectorAngleDeg) {
                    self->tickTravel_ = std::fmod(self->tickTravel_, self->sectorAngleDeg);
                    if (self->pointerBehavior) self->pointerBehavior->Hithandler();
                }
            })
            .AddCompleteCallBack([=] {
                if (self) {
                    self->angleSpeed = 0;
                    self->StopPointer();
                    self->SetLamps(self->lampsFlashEnd);
                }
                done();
            });
    });
    tS.Add([=](std::function<void()> done) {
        *prev = 0;
        SimpleTween::Value(target, 0.0f, outAngle, outTime)
            .SetOnUpdate([=](float v) {
                if (self) self->Turn((*prev - v) * r);
                *prev = v;
            })
            .AddCompleteCallBack([=] {
                if (self) {
                    self->StopPointer();
                    // This has to come before CheckResult, which reads the win through
                    // `currSector`; the next AngleToTarget starts from it too.
                    self->currSector = self->nextSector;
                    self->CheckResult();
                }
                done();
            });
    });
    tS.Add([=](std::function<void()> done) {
        if (self) {
            // Both are cleared before the result goes out: a listener sees Turning() as false, and
            // a FinishNow called from it finds no completion to run.
            self->turning_ = false;
            self->spinDone_ = nullptr;
            self->ResultStep(completeCallBack);
        }
        done();
    });
    tS.Start();
}

void WheelController::FinishNow() {
    if (!started_) CollectSectors();  // made this frame: its first frame has not come yet
    // A running turn keeps the sector StartSpin fixed; only an idle wheel draws. `rand` is used
    // only once Start has drawn it, and `simPos` is clamped here because ApplyClamps is not called
    // on this path.
    if (!turning_) {
        nextSector = started_ ? rand : (sectorsCount > 0 ? Random().Range(0, sectorsCount) : 0);
        if (simulate) nextSector = sectorsCount > 0 ? std::clamp(simPos, 0, sectorsCount - 1) : 0;
    }
    // Taken out before the event is raised, so a handler that calls FinishNow again cannot run the
    // completion twice.
    std::function<void()> done = std::exchange(spinDone_, nullptr);
    CancelSpin();
    currSector = nextSector;
    if (debug) Log::Write("finished at once on sector " + std::to_string(currSector));
    bool isBigWin = false;
    const int coins = GetWin(isBigWin);
    SpinResultEvent.Raise(coins, isBigWin);
    if (done) done();
}

// Plays the sector's hit and logs the win. The coins are reported later, by ResultStep alone.
void WheelController::CheckResult() {
    if (currSector >= 0 && currSector < sectorsCount && sectors[static_cast<std::size_t>(currSector)]) {
        sectors[static_cast<std::size_t>(currSector)]->PlayHit(transform().position());
        bool big = false;
        const int c = GetWin(big);
        if (debug) Log::Write("Coins: " + std::to_string(c) + " ;IsBigWin: " + (big ? "True" : "False"));
    }
}

void WheelController::ResultStep(const std::function<void()>& completeCallBack) {
    SectorLightShow();
    // The spin sound loops, so it is stopped here even when the sector has no sound of its own.
    if (audio_) audio_->Stop();
    if (currSector >= 0 && currSector < sectorsCount) {
        Sector* s = sectors[static_cast<std::size_t>(currSector)].get();
        if (s && s->hitSound && audio_ && SoundIsOn()) {
            audio_->clip = s->hitSound;
            audio_->loop = false;
            audio_->volume = SoundVolume();
            audio_->Play();
        }
    }
    bool isBigWin = false;
    const int coins = GetWin(isBigWin);
    SpinResultEvent.Raise(coins, isBigWin);
    if (completeCallBack) completeCallBack();
}

// `isBigWin` is set on every path. A wheel without sectors has `currSector` 0 and `sectorsCount`
// 0, so the range check answers 0 coins.
int WheelController::GetWin(bool& isBigWin) const {
    isBigWin = false;
    if (currSector < 0 || currSector >= sectorsCount) return 0;
    const Sector* s = sectors[static_cast<std::size_t>(currSector)].get();
    if (!s) return 0;
    isBigWin = s->BigWin();
    return s->Coins();
}

void WheelController::SectorLightShow() {
    if (!sectorLight || lightRunning_) return;
    lightRunning_ = true;
    lightTS = TweenSeq();
    Ref<SpriteRenderer> light = sectorLight;
    Ref<WheelController> self = this;
    Ref<GameObject> target = &sectorLight->gameObject();
    auto alpha = [light](float v) {
        if (light) light->color = Color(1, 1, 1, v);
    };
    // A blink is two steps of 0.2 delay and 0.2 fade, 0.8 in all, so the default four take 3.2.
    // With a count of 0 only the step that clears the flag is added.
    for (int i = 0; i < lightBlinkCount; ++i) {
        lightTS.Add([=](std::function<void()> done) {
            SimpleTween::Value(target, 0.0f, 1.0f, 0.2f)
                .SetDelay(0.2f)
                .SetEase(EaseAnim::EaseInOutSine)
                .SetOnUpdate(alpha)
                .AddCompleteCallBack(done);
        });
        lightTS.Add([=](std::function<void()> done) {
            SimpleTween::Value(target, 1.0f, 0.0f, 0.2f)
                .SetDelay(0.2f)
                .SetEase(EaseAnim::EaseInOutSine)
                .SetOnUpdate(alpha)
                .AddCompleteCallBack(done);
        });
    }
    lightTS.Add([self](std::function<void()> done) {
        if (self) self->lightRunning_ = false;
        done();
    });
    lightTS.Start();
}

void WheelController::CancelLight() {
    lightTS.Break();
    // Otherwise only the sequence's last step clears this flag; left set, it would make
    // SectorLightShow return at once on the next win.
    lightRunning_ = false;
    if (sectorLight) {
        SimpleTween::ForceCancel(&sectorLight->gameObject());
        sectorLight->color = Color(1, 1, 1, 0);
    }
}

// The arrow appears only on the change from blocked to free, so a repeated unblocking does not
// restart it. The buttons are set on each call.
void WheelController::SetBlocked(bool blockSpin, bool blockBkgButton) {
    const bool now = blockSpin;
    if (blocked != now) {
        blocked = now;
        if (!blocked && arrowBeviour) arrowBeviour->Show(arrowBlinkCount, 0.1f);
    }
    if (spinButton) spinButton->interactable = !blockSpin;
    if (backGroundButton) backGroundButton->interactable = !blockBkgButton;
    ShowSpinButtonUsable(!blockSpin);
}

void WheelController::ShowSpinButtonUsable(bool usable) {
    SceneButton* button = spinButton.get();
    if (!button) return;
    // The designed colours are taken once, before the first dimming. Reading them again later
    // would dim twice: 0.8 becomes 0.36, then 0.162.
    if (!spinLooksTaken_) {
        spinLooksTaken_ = true;
        for (auto* r : button->gameObject().GetComponentsInChildren<SpriteRenderer>(true))
            spinLooks_.emplace_back(r, r->color);
        for (auto* t : button->gameObject().GetComponentsInChildren<TextMesh>(true))
            spinCaptions_.emplace_back(t, t->color);
    }
    // Greyed while it waits, so it does not look ready.
    constexpr float dim = 0.45f;
    auto shade = [usable](Color c) { return usable ? c : Color(c.r * dim, c.g * dim, c.b * dim, c.a); };
    for (auto& [r, c] : spinLooks_)
        if (r) r->color = shade(c);
    for (auto& [t, c] : spinCaptions_)
        if (t) t->color = shade(c);
}

// Raises no event, runs no completion and leaves the reel at the angle it has reached. FinishNow
// calls this and then reports by itself.
void WheelController::CancelSpin() {
    CancelLight();
    tS.Break();
    turning_ = false;
    SimpleTween::ForceCancel(&gameObject());
    StopPointer();
    if (audio_) audio_->Stop();
}

TARVO_COMPONENT(WheelController);

}  // namespace TarvoFW
