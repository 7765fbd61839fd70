/*
 * Moves a page left through the shared slots, by a jump or by a glide. Both forms wrap round and
 * end in the same slot, and the glide updates position at its start, so position names the slot
 * the page is heading for.
 */
#include "screens/Slide.h"

namespace Tarvo {

Slide::Slide(Ref<RectTransform> rT_, int position_, std::shared_ptr<const std::vector<Vector2>> positions_)
    : rT(rT_), position(position_), positions(std::move(positions_)) {
    JumpTo(position);
}

void Slide::JumpTo(int slot) {
    if (rT && positions && slot >= 0 && slot < static_cast<int>(positions->size()))
        rT->SetAnchoredPosition((*positions)[slot]);
}

void Slide::MoveLeft() {
    if (!positions || positions->empty()) return;
    --position;
    // With 4 slots, a page in slot 0 goes to slot 2; with a single slot this gives -1, which the
    // next line turns into 0.
    if (position < 0) position = static_cast<int>(positions->size()) - 2;
    if (position < 0) position = 0;
    JumpTo(position);
}

SimpleTweenObject* Slide::MoveLeft(float time, std::function<void()> completeCallBack) {
    if (!rT || !positions || positions->size() < 2) {
        if (completeCallBack) completeCallBack();
        return nullptr;
    }
    const auto& pos = *positions;
    Vector2 start = pos[position];
    --position;
    // With 4 slots, a page in slot 0 jumps to slot 3 and glides from there to slot 2, so it enters
    // from the right instead of crossing the view.
    if (position < 0) {
        position = static_cast<int>(pos.size()) - 1;
        JumpTo(position);
        start = pos[position];
        --position;
    }
    // The update captures this reference and not the Slide, so the glide does not depend on where
    // the Slide object lives.
    Ref<RectTransform> page = rT;
    const float y = start.y;
    // No target: a page destroyed mid-turn must still report, or its slider would wait for good.
    auto& tween = SimpleTween::Value(nullptr, start.x, pos[position].x, time)
                      .SetOnUpdate([page, y](float x) {
                          if (page) page->SetAnchoredPosition({x, y});
                      })
                      .AddCompleteCallBack(std::move(completeCallBack));
    return &tween;
}

}  // namespace Tarvo
