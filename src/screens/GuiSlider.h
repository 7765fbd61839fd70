#pragma once
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/Slide.h"

namespace Tarvo {

// Promotional pages that turn one to the left every changeTime seconds, the page leaving on the left
// coming back in from the right, with a row of dots showing which page is up.
class GuiSlider : public Component {
public:
    std::vector<Ref<RectTransform>> sliderTransforms;  // the pages, left to right
    std::vector<Ref<Image>> navs;                      // the dots
    SpritePtr emptyNav;
    SpritePtr fullNav;
    float changeTime = 3;

    std::vector<Slide> slides;
    Ref<RectTransform> parent;
    std::shared_ptr<std::vector<Vector2>> sliderPositions;
    int current = 0;
    int length = 0;
    bool sliderOn = false;
    float dTime = 0;
    bool moving = false;

    static constexpr float TurnTime = 0.2f;

    static void Fields(FieldList<GuiSlider>& f) {
        f("sliderTransforms", &GuiSlider::sliderTransforms)("navs", &GuiSlider::navs)(
            "emptyNav", &GuiSlider::emptyNav)("fullNav", &GuiSlider::fullNav)("changeTime",
                                                                              &GuiSlider::changeTime);
    }

    void Start() override;
    void Update() override;
    // Turns one page at once.
    void MoveLeft();
    void SetNavi();

private:
    void Turn();
};

}  // namespace Tarvo
