#pragma once
#include "platform/engine/Core.h"

namespace Tarvo {

// Centres the shown children of a row side by side, so a window with one button or three looks laid out
// either way.
class ButtonRow : public Component {
public:
    float spacing = 28;

    static void Fields(FieldList<ButtonRow>& f) { f("spacing", &ButtonRow::spacing); }
    void LateUpdate() override;
};

}  // namespace Tarvo
