/*
 * Lays the pages out side by side and steps them all left, on a timer through Update and Turn or
 * at once through MoveLeft. Start must run first: it builds the position table and the slides that
 * both paths move. Each step also advances current, from which SetNavi picks the lit dot.
 */
#include "screens/GuiSlider.h"

#include "platform/engine/Time.h"
#include "tween/ParallelTween.h"

namespace Tarvo {

void GuiSlider::Start() {
    parent = GetComponent<RectTransform>();
    std::erase_if(sliderTransforms, [](const Ref<RectTransform>& r) { return !r; });
    length = static_cast<int>(sliderTransforms.size());
    sliderOn = length > 1;
    sliderPositions = std::make_shared<std::vector<Vector2>>();
    slides.clear();
    if (length > 0) {
        Vector2 first = sliderTransforms[0]->anchoredPosition();
        float w = parent ? parent->rect().width : 0;
        // One more position than pages: with 3 pages, first.x 0 and width 100 the table is -100,
        // 0, 100, 200, and page k starts at index k + 1.
        for (int i = 0; i <= length; ++i) sliderPositions->push_back({first.x + w * (i - 1), first.y});
        for (int k = 0; k < length; ++k) slides.emplace_back(sliderTransforms[k], k + 1, sliderPositions);
    }
    SetNavi();
}

void GuiSlider::SetNavi() {
    if (navs.empty()) return;
    const int dots = static_cast<int>(navs.size());
    // Wraps into 0..dots-1 even for a negative current: with 3 dots, 4 gives 1 and -1 gives 2.
    const int full = ((current % dots) + dots) % dots;
    for (int j = 0; j < dots; ++j)
        if (navs[j]) navs[j]->sprite = j == full ? fullNav : emptyNav;
}

void GuiSlider::Update() {
    if (!sliderOn) return;
    dTime += Time::deltaTime();
    if (dTime < changeTime) return;
    dTime = 0;
    if (!moving) Turn();
}

void GuiSlider::Turn() {
    moving = true;
    ++current;
    SetNavi();
    ParallelTween group;
    for (auto& s : slides) group.Add([&s](std::function<void()> done) { s.MoveLeft(TurnTime, done); });
    Ref<GuiSlider> self = this;
    group.Start([self] {
        if (self) self->moving = false;
    });
}

void GuiSlider::MoveLeft() {
    ++current;
    for (auto& s : slides) s.MoveLeft();
    SetNavi();
}

TARVO_COMPONENT(GuiSlider);

}  // namespace Tarvo
