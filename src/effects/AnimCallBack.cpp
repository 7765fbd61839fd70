#include "effects/AnimCallBack.h"

namespace Tarvo {

void AnimCallBack::EndCallBack() {
    if (!endCallBack_) return;
    auto cb = endCallBack_;  // the callback may destroy this object or set a new one
    cb();
}

TARVO_COMPONENT(AnimCallBack);

}  // namespace Tarvo
