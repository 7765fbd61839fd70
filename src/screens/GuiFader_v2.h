#pragma once
#include <functional>

#include "platform/engine/Core.h"
#include "platform/ui/RectTransform.h"
#include "screens/FaderObjectsRec.h"
#include "screens/WindowOpions.h"
#include "tween/SimpleTweenObject.h"

namespace Tarvo {

// How a window looks while it opens and closes: a fade of its backdrop and panel, a slide of the panel
// between named places, or a growth of the panel about its middle or an edge. Each runs one tween on the
// window's object; a destroyed window takes its tweens with it.
class GuiFader_v2 : public Component {
public:
    using CallBack = std::function<void()>;

    WindowOpions winOptions;
    Ref<RectTransform> backGround;
    Ref<RectTransform> guiPanel;
    Ref<RectTransform> guiMask;
    SceneEvent completeCallback_in;
    SceneEvent completeCallback_out;
    bool initialised = false;
    FaderObjectsRec fObjectR;
    Vector3 startPosition;

    static void Fields(FieldList<GuiFader_v2>& f) {
        f("winOptions", &GuiFader_v2::winOptions)("backGround", &GuiFader_v2::backGround)(
            "guiPanel", &GuiFader_v2::guiPanel)("guiMask", &GuiFader_v2::guiMask)(
            "completeCallback_in", &GuiFader_v2::completeCallback_in)("completeCallback_out",
                                                                      &GuiFader_v2::completeCallback_out);
    }

    void FadeIn(float tweenDelay, CallBack completeCallBack);
    void FadeOut(float tweenDelay, CallBack completeCallBack);
    void Initialize();
    void SetInitState();

    void AlphaFadeIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);
    void AlphaFadeOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);
    void MoveIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);
    void MoveOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);
    void ScaleIn(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);
    void ScaleOut(float tweenDelay, float tweenTime, EaseAnim ease, CallBack completeCallBack);

    // Whether an in or out animation is running.
    bool Animating() const;

    void OnDestroy() override;

private:
    // Completes on the fader's own tween: the callback first, then the designer's event.
    CallBack Finish(CallBack cb, bool in);
    // The screen area the window's places are measured in: the window's own rectangle.
    void ScreenArea(Vector3 (&area)[4]) const;
    Vector2 PanelSize() const;
    Vector3 PlaceOf(const MoveAnim& move, Vector3 current) const;
    void HidePanel();
    // Completes the out animations: panel, backdrop and mask hidden, then as Finish.
    CallBack FinishHidden(CallBack completeCallBack);
    void Run(SimpleTweenObject& t, float tweenDelay, EaseAnim ease, CallBack done, bool in);
    void Fade(float from, float to, float tweenDelay, float tweenTime, EaseAnim ease, CallBack done, bool in);
    void Slide(Vector3 from, Vector3 to, float tweenDelay, float tweenTime, EaseAnim ease, CallBack done,
               bool in);
    // Scales the panel between its size and the type's start, keeping the type's edge where it is.
    void Grow(ScaleType type, bool in, float tweenDelay, float tweenTime, EaseAnim ease, CallBack done);
    int tweenId_ = 0;
    bool running_ = false;
    bool runningIn_ = false;
};

}  // namespace Tarvo
