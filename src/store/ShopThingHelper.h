#pragma once
#include "platform/engine/Core.h"
#include "platform/ui/Button.h"
#include "store/ShopThingData.h"

namespace Tarvo {

// A product tile; its buy button raises the product's click event.
class ShopThingHelper : public Component {
public:
    Ref<Button> thingBuyButton;

    static void Fields(FieldList<ShopThingHelper>& f) {
        f("thingBuyButton", &ShopThingHelper::thingBuyButton);
    }

    // A tile from the product's template under `parent`; nullptr when the template makes no tile.
    static ShopThingHelper* Create(Transform* parent, const ShopThingData& shopThingData);
};

}  // namespace Tarvo
