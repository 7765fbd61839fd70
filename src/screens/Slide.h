#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

// One page of a page slider and the slot it stands in. The slots are shared by every page of the slider:
// slot 0 lies one page left of the view, the last one past the right edge, where a page that left on the
// left comes back in.
class Slide {
public:
    Ref<RectTransform> rT;
    int position = 0;
    std::shared_ptr<const std::vector<Vector2>> positions;

    Slide() = default;
    Slide(Ref<RectTransform> rT, int position, std::shared_ptr<const std::vector<Vector2>> positions);

    // Jumps one slot left (from the first slot round to the last but one).
    void MoveLeft();
    // Glides one slot left over `time` seconds; a page in slot 0 first jumps to the last slot. Null when the
    // page is gone (then the callback runs at once, so a waiting slider is not left hanging).
    SimpleTweenObject* MoveLeft(float time, std::function<void()> completeCallBack);

private:
    void JumpTo(int slot);
};

}  // namespace Tarvo
