#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// A look for a line's text: colour, size and weight. A size of 0 means none is assigned.
struct RewardFont {
    Color color{1, 1, 1, 1};
    int fontSize = 0;
    bool bold = true;
    bool Assigned() const { return fontSize > 0; }
    void ApplyTo(Text& text) const {
        text.color = color;
        text.fontSize = fontSize;
        text.bold = bold;
    }
    static void Fields(FieldList<RewardFont>& f) {
        f("color", &RewardFont::color)("fontSize", &RewardFont::fontSize)("bold", &RewardFont::bold);
    }
};

}  // namespace Tarvo
