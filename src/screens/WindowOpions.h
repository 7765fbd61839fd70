#pragma once
#include "platform/engine/Fields.h"
#include "screens/FadeAnim.h"
#include "screens/MoveAnim.h"
#include "screens/Position.h"
#include "screens/ScaleAnim.h"
#include "screens/WinAnimType.h"
#include "tween/EaseAnim.h"

namespace Tarvo {

// How a window opens and closes, and where it is first put. Every record is always present with its
// defaults, so a designer who switches the animation type never meets a missing one.
struct WindowOpions {
    WinAnimType inAnim = WinAnimType::AlphaFade;
    WinAnimType outAnim = WinAnimType::AlphaFade;
    MoveAnim inMoveAnim;
    MoveAnim outMoveAnim;
    ScaleAnim inScaleAnim;
    ScaleAnim outScaleAnim;
    FadeAnim inFadeAnim;
    FadeAnim outFadeAnim;
    Position instantiatePosition = Position::LeftMiddleOut;
    Vector2 position;  // world space, for CustomPosition
    EaseAnim inEase = EaseAnim::EaseLinear;
    EaseAnim outEase = EaseAnim::EaseLinear;

    WindowOpions() = default;
    WindowOpions(MoveAnim in, MoveAnim out)
        : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(in), outMoveAnim(out) {}
    WindowOpions(ScaleAnim in, ScaleAnim out)
        : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(in), outScaleAnim(out) {}
    WindowOpions(FadeAnim in, FadeAnim out) : inFadeAnim(in), outFadeAnim(out) {}

    static void Fields(FieldList<WindowOpions>& f) {
        f("inAnim", &WindowOpions::inAnim)("outAnim", &WindowOpions::outAnim)(
            "inMoveAnim", &WindowOpions::inMoveAnim)("outMoveAnim", &WindowOpions::outMoveAnim)(
            "inScaleAnim", &WindowOpions::inScaleAnim)("outScaleAnim", &WindowOpions::outScaleAnim)(
            "inFadeAnim", &WindowOpions::inFadeAnim)("outFadeAnim", &WindowOpions::outFadeAnim)(
            "instantiatePosition", &WindowOpions::instantiatePosition)("position", &WindowOpions::position)(
            "inEase", &WindowOpions::inEase)("outEase", &WindowOpions::outEase);
    }
};

}  // namespace Tarvo
