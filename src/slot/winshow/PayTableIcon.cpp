/*
 * Fills one symbol's pay-table entry with its picture, id and prices, so a cost of 50 for three
 * symbols reads "3x  50"; image and text references left empty are skipped.
 */
#include "slot/winshow/PayTableIcon.h"

namespace Tarvo {

TARVO_COMPONENT(PayTableIcon);

namespace {
void WritePrice(Text* text, int count, int cost) {
    if (text && cost > 0) text->text = std::to_string(count) + "x  " + std::to_string(cost);
}
}  // namespace

void PayTableIcon::Init(SpritePtr iconSprite, int id, int iconCost_3, int iconCost_4, int iconCost_5) {
    if (iconImage) iconImage->sprite = std::move(iconSprite);
    iconId = id;
    WritePrice(iconText_3.get(), 3, iconCost_3);
    WritePrice(iconText_4.get(), 4, iconCost_4);
    WritePrice(iconText_5.get(), 5, iconCost_5);
}

}  // namespace Tarvo
