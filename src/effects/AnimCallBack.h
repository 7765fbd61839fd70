#pragma once
#include <functional>

#include "platform/engine/Core.h"

namespace Tarvo {

// Lets an animation report its end to whoever started it: the animation's end event calls EndCallBack.
class AnimCallBack : public Component {
public:
    static void Methods(MethodList<AnimCallBack>& m) { m("EndCallBack", &AnimCallBack::EndCallBack); }

    void SetEndCallBack(std::function<void()> cBack) { endCallBack_ = std::move(cBack); }
    void EndCallBack();

private:
    std::function<void()> endCallBack_;
};

}  // namespace Tarvo
