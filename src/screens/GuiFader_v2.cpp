/*
 * Animates a window's opening and closing with tweens. FadeIn and FadeOut pick a slide, a scaling
 * or an alpha fade from winOptions, and every variant that animates ends in Run, which attaches
 * the completion and records the tween's id and direction. FadeOut uses that record to complete an
 * opening still in progress. Completions go through Finish, which clears the running flag, calls
 * the caller's callback and then fires the scene event. MoveIn stores the panel's starting place
 * in startPosition, and MoveOut can send it back there.
 */
#include "screens/GuiFader_v2.h"

#include "screens/WindowPlacement.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(GuiFader_v2);

namespace {

// The scale a grow starts from (or a shrink ends at), and where it is measured from.
Vector3 SmallScale(ScaleType type, Vector3 s) {
    // CenterX, like Top and Bottom, keeps the width and flattens the height. A full scale of (2,
    // 2, 1) gives (2, 0, 0) for Top, (0, 2, 0) for Left and (0, 0, 0) for CenterXY.
    switch (type) {
        case ScaleType::CenterX:
        case ScaleType::Top:
        case ScaleType::Bottom:
            return {s.x, 0, 0};
        case ScaleType::CenterY:
        case ScaleType::Left:
        case ScaleType::Right:
            return {0, s.y, 0};
        case ScaleType::CenterXY:
            break;
    }
    return {0, 0, 0};
}

// The fixed edge of a panel whose middle is `centre` at full size.
Vector3 Edge(ScaleType type, Vector3 centre, Vector2 size) {
    switch (type) {
        case ScaleType::Top:
            return centre + Vector3{0, size.y * 0.5f, 0};
        case ScaleType::Bottom:
            return centre - Vector3{0, size.y * 0.5f, 0};
        case ScaleType::Left:
            return centre - Vector3{size.x * 0.5f, 0, 0};
        case ScaleType::Right:
            return centre + Vector3{size.x * 0.5f, 0, 0};
        default:
            // The centre types have no fixed edge and scale about the middle.
            return centre;
    }
}

// A panel whose full scale is 0 on an axis would otherwise divide by zero.
float Ratio(float v, float full) { return full == 0 ? 0 : v / full; }

// Where the middle of a panel at scale v lies so that its edge stays at `edge`. The panel measures `size`
// at scale `full`, so at v it measures size x v / full: a panel scaled by 2 still keeps its edge.
Vector3 KeepEdge(ScaleType type, Vector3 edge, Vector2 size, Vector3 full, Vector3 v, Vector3 at) {
    // Example for Top: edge.y 100, size.y 80 and full.y 2. At v.y = 1 the middle lies at 100 - 40
    // x 0.5 = 80, and at v.y = 2 it is back at 60, its place at full size. Only the axis across
    // the edge changes; the others come from `at`.
    switch (type) {
        case ScaleType::Top:
            return {at.x, edge.y - size.y * 0.5f * Ratio(v.y, full.y), at.z};
        case ScaleType::Bottom:
            return {at.x, edge.y + size.y * 0.5f * Ratio(v.y, full.y), at.z};
        case ScaleType::Left:
            return {edge.x + size.x * 0.5f * Ratio(v.x, full.x), at.y, at.z};
        case ScaleType::Right:
            return {edge.x - size.x * 0.5f * Ratio(v.x, full.x), at.y, at.z};
        default:
            return at;
    }
}

// Panel, backdrop and mask are each optional, so an unset reference is passed over.
void ActivateIf(const Ref<RectTransform>& r, bool on) {
    if (RectTransform* t = r.get()) t->gameObject().SetActive(on);
}

}  // namespace

// Gathers the objects to fade afresh, from the backdrop, the panel or both.
void GuiFader_v2::Initialize() {
    fObjectR = FaderObjectsRec();
    bool have = false;
    if (RectTransform* b = backGround.get()) {
        fObjectR = FaderObjectsRec(b->gameObject());
        have = true;
    }
    if (RectTransform* p = guiPanel.get()) {
        FaderObjectsRec panel(p->gameObject());
        // Merged rather than appended: a panel that sits below the backdrop has been gathered
        // already and must not be listed twice.
        if (have)
            fObjectR.Add(panel);
        else
            fObjectR = std::move(panel);
    }
    initialised = true;
}

void GuiFader_v2::SetInitState() {
    if (initialised) fObjectR.SetInitState();
}

bool GuiFader_v2::Animating() const { return running_; }

// Wraps the caller's callback so that it can run even if the fader has gone by the time the tween
// completes.
GuiFader_v2::CallBack GuiFader_v2::Finish(CallBack cb, bool in) {
    Ref<GuiFader_v2> self = this;
    return [self, cb = std::move(cb), in] {
        // Cleared before the callback, which may start another animation; clearing it afterwards
        // would wipe the flag that Run has just set.
        if (GuiFader_v2* f = self.get()) f->running_ = false;
        if (cb) cb();
        // The reference is resolved a second time because the callback may have destroyed the
        // window.
        if (GuiFader_v2* f = self.get()) (in ? f->completeCallback_in : f->completeCallback_out).Invoke();
    };
}

void GuiFader_v2::FadeIn(float tweenDelay, CallBack completeCallBack) {
    // With neither part there is nothing to animate: the callback runs at once and the scene event
    // is not fired.
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    if (!initialised) Initialize();
    // An earlier closing switched these parts off, so they come back on before the animation is
    // chosen.
    ActivateIf(guiMask, true);
    ActivateIf(guiPanel, true);
    ActivateIf(backGround, true);
    const WindowOpions& o = winOptions;
    switch (o.inAnim) {
        case WinAnimType::Move:
            MoveIn(tweenDelay, o.inMoveAnim.time, o.inEase, std::move(completeCallBack));
            break;
        case WinAnimType::Scale:
            ScaleIn(tweenDelay, o.inScaleAnim.time, o.inEase, std::move(completeCallBack));
            break;
        case WinAnimType::AlphaFade:
        default:
            AlphaFadeIn(tweenDelay, o.inFadeAnim.time, o.inEase, std::move(completeCallBack));
            break;
    }
}

void GuiFader_v2::FadeOut(float tweenDelay, CallBack completeCallBack) {
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    if (!initialised) Initialize();
    // A window closed while it still opens finishes opening first, so the way out starts from the open look.
    if (running_ && runningIn_) SimpleTween::Cancel(tweenId_, true, CancelCondition::SetEndValue);
    const WindowOpions& o = winOptions;
    switch (o.outAnim) {
        case WinAnimType::Move:
            MoveOut(tweenDelay, o.outMoveAnim.time, o.outEase, std::move(completeCallBack));
            break;
        case WinAnimType::Scale:
            ScaleOut(tweenDelay, o.outScaleAnim.time, o.outEase, std::move(completeCallBack));
            break;
        case WinAnimType::AlphaFade:
        default:
            AlphaFadeOut(tweenDelay, o.outFadeAnim.time, o.outEase, std::move(completeCallBack));
            break;
    }
}

// Called last by each animation. `done` has to lead to Finish, or running_ would stay true after
// the tween ends.
void GuiFader_v2::Run(SimpleTweenObject& t, float tweenDelay, EaseAnim ease, CallBack done, bool in) {
    t.SetEase(ease).SetDelay(tweenDelay).AddCompleteCallBack(std::move(done));
    tweenId_ = t.ID;
    running_ = true;
    runningIn_ = in;
}

GuiFader_v2::CallBack GuiFader_v2::FinishHidden(CallBack completeCallBack) {
    Ref<GuiFader_v2> self = this;
    return [self, finish = Finish(std::move(completeCallBack), false)] {
        // Hidden before finish(), so the caller's callback already finds the parts switched off.
        if (GuiFader_v2* f = self.get()) f->HidePanel();
        finish();
    };
}

// Tweens one factor between `from` and `to` and hands it to all gathered objects through
// SetAlphaK.
void GuiFader_v2::Fade(float from, float to, float tweenDelay, float tweenTime, EaseAnim ease, CallBack done,
                       bool in) {
    Ref<GuiFader_v2> self = this;
    auto& t = SimpleTween::Value(&gameObject(), from, to, tweenTime).SetOnUpdate([self](float v) {
        if (GuiFader_v2* f = self.get()) f->fObjectR.SetAlphaK(v);
    });
    Run(t, tweenDelay, ease, std::move(done), in);
}

void GuiFader_v2::AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    // These variants are public and can be called without FadeIn, so they gather the objects
    // themselves if needed.
    if (!initialised) Initialize();
    // Set directly, before the tween is made, so that the parts are already transparent during
    // tweenDelay.
    fObjectR.SetAlpha(0);
    Fade(0, 1, tweenDelay, tweenTime, ease, Finish(std::move(completeCallBack), true), true);
}

void GuiFader_v2::AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    if (!initialised) Initialize();
    // The roots must be on for the fade to be seen; they are switched off again when it completes.
    fObjectR.SetActive(true);
    Ref<GuiFader_v2> self = this;
    CallBack done = [self, finish = Finish(std::move(completeCallBack), false)] {
        if (GuiFader_v2* f = self.get()) {
            f->fObjectR.SetActive(false);
            // Initialize does not gather the mask, so it is switched off separately.
            ActivateIf(f->guiMask, false);
        }
        finish();
    };
    Fade(1, 0, tweenDelay, tweenTime, ease, std::move(done), false);
}

void GuiFader_v2::ScreenArea(Vector3 (&area)[4]) const {
    if (auto* r = GetComponent<RectTransform>()) {
        r->GetWorldCorners(area);
        return;
    }
    // Without a rectangle the area shrinks to a point: all four corners are the object's own
    // position.
    Vector3 p = transform().position();
    for (auto& c : area) c = p;
}

// Measured from world corners, so the panel's current scale is included.
Vector2 GuiFader_v2::PanelSize() const {
    if (!guiPanel) return {};
    Vector3 c[4];
    guiPanel->GetWorldCorners(c);
    return WindowPlacement::Size(c);
}

Vector3 GuiFader_v2::PlaceOf(const MoveAnim& move, Vector3 current) const {
    Vector3 area[4];
    ScreenArea(area);
    Vector3 custom = move.customPosition;
    // The mask's position replaces customPosition only when the options ask for it and a mask is
    // set.
    if (move.useMask && guiMask) custom = guiMask->transform().position();
    return WindowPlacement::Place(move.toPosition, area, PanelSize(), current, custom);
}

void GuiFader_v2::HidePanel() {
    ActivateIf(guiPanel, false);
    ActivateIf(backGround, false);
    ActivateIf(guiMask, false);
}

void GuiFader_v2::Slide(Vector3 from, Vector3 to, float tweenDelay, float tweenTime, EaseAnim ease,
                        CallBack done, bool in) {
    // The update needs only the panel, so it holds a reference to that and stops moving it once it
    // is gone.
    Ref<RectTransform> p = guiPanel;
    auto& t = SimpleTween::Value(&gameObject(), from, to, tweenTime).SetOnUpdate([p](Vector3 v) {
        if (RectTransform* r = p.get()) r->transform().SetPosition(v);
    });
    Run(t, tweenDelay, ease, std::move(done), in);
}

void GuiFader_v2::MoveIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    CallBack done = Finish(std::move(completeCallBack), true);
    // A window with only a backdrop has nothing to slide, and its completion runs at once, scene
    // event included.
    if (!guiPanel) return done();
    // Remembered before the slide begins. A panel that starts at y = -900 and slides to 0 can
    // later be returned to -900 by MoveOut.
    startPosition = guiPanel->transform().position();
    Slide(startPosition, PlaceOf(winOptions.inMoveAnim, startPosition), tweenDelay, tweenTime, ease,
          std::move(done), true);
}

void GuiFader_v2::MoveOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    CallBack done = FinishHidden(std::move(completeCallBack));
    // With no panel the backdrop and mask are hidden straight away.
    if (!guiPanel) return done();
    const Vector3 from = guiPanel->transform().position();
    const MoveAnim& move = winOptions.outMoveAnim;
    // On the way out AsIs means back to where MoveIn started, not "stay here".
    Slide(from, move.toPosition == Position::AsIs ? startPosition : PlaceOf(move, from), tweenDelay,
          tweenTime, ease, std::move(done), false);
}

// The caller must have checked that guiPanel is set.
void GuiFader_v2::Grow(ScaleType type, bool in, float tweenDelay, float tweenTime, EaseAnim ease,
                       CallBack done) {
    RectTransform& panel = *guiPanel;
    // Scale, size and edge are all read before step() first changes the panel, because later
    // frames are computed from these full-size values.
    const Vector3 full = panel.transform().localScale();
    const Vector2 size = PanelSize();
    const Vector3 edge = Edge(type, panel.transform().position(), size);
    const Vector3 small = SmallScale(type, full);
    // Everything is captured by value, since the tween goes on calling this after Grow has
    // returned.
    auto step = [p = Ref<RectTransform>(&panel), type, edge, size, full](Vector3 v) {
        RectTransform* r = p.get();
        if (!r) return;
        r->transform().SetLocalScale(v);
        // The position is corrected with each scale change; scaling alone happens about the
        // panel's own origin and would let the edge drift.
        r->transform().SetPosition(KeepEdge(type, edge, size, full, v, r->transform().position()));
    };
    // Shrunk at once, so that the panel does not show at full size while the delay runs.
    if (in) step(small);
    // Opening runs from small to full, closing from full to small, with the same step for both.
    auto& t =
        SimpleTween::Value(&gameObject(), in ? small : full, in ? full : small, tweenTime).SetOnUpdate(step);
    Run(t, tweenDelay, ease, std::move(done), in);
}

void GuiFader_v2::ScaleIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    CallBack done = Finish(std::move(completeCallBack), true);
    if (!guiPanel) return done();
    Grow(winOptions.inScaleAnim.scaleType, true, tweenDelay, tweenTime, ease, std::move(done));
}

void GuiFader_v2::ScaleOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack) {
    CallBack done = FinishHidden(std::move(completeCallBack));
    if (!guiPanel) return done();
    Grow(winOptions.outScaleAnim.scaleType, false, tweenDelay, tweenTime, ease, std::move(done));
}

// Every tween here is created on this object, so cancelling by object covers them without relying
// on tweenId_, which holds only the latest.
void GuiFader_v2::OnDestroy() { SimpleTween::Cancel(Ref<GameObject>(&gameObject()), false); }

}  // namespace Tarvo
