#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// One symbol's entry on the pay-table screen: its picture and what three, four and five of it pay.
class PayTableIcon : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> iconText_3;
    Ref<Text> iconText_4;
    Ref<Text> iconText_5;
    int iconId = 0;

    static void Fields(FieldList<PayTableIcon>& f) {
        f("iconImage", &PayTableIcon::iconImage)("iconText_3", &PayTableIcon::iconText_3)(
            "iconText_4", &PayTableIcon::iconText_4)("iconText_5", &PayTableIcon::iconText_5)(
            "iconId", &PayTableIcon::iconId);
    }

    // Prices of 0 leave the designer's text; the others are written as "N" coins per line.
    void Init(SpritePtr iconSprite, int id, int iconCost_3, int iconCost_4, int iconCost_5);
};

}  // namespace Tarvo
