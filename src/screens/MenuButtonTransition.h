#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A menu button's label changes face while it is held: our fonts are one face, bold or not, and a
// material is the label's colour.
class MenuButtonTransition : public Component {
public:
    bool normalFont = false;
    bool pressedFont = true;
    Color normalFontMat = Color::White();
    Color pressedFontMat = Color::White();
    Ref<Text> buttonText;

    static void Fields(FieldList<MenuButtonTransition>& f) {
        f("normalFont", &MenuButtonTransition::normalFont)("pressedFont", &MenuButtonTransition::pressedFont)(
            "normalFontMat", &MenuButtonTransition::normalFontMat)(
            "pressedFontMat", &MenuButtonTransition::pressedFontMat)("buttonText",
                                                                     &MenuButtonTransition::buttonText);
    }

    void Start() override;
    void OnDestroy() override { subs_.clear(); }

private:
    std::vector<Subscription> subs_;
};

}  // namespace Tarvo
