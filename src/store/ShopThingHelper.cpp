#include "store/ShopThingHelper.h"

namespace Tarvo {

TARVO_COMPONENT(ShopThingHelper);

ShopThingHelper* ShopThingHelper::Create(Transform* parent, const ShopThingData& shopThingData) {
    auto* tile = shopThingData.prefab.InstantiateAs<ShopThingHelper>(parent);
    if (!tile) return nullptr;
    tile->transform().SetLocalScale({1, 1, 1});
    if (Button* button = tile->thingBuyButton.get()) {
        // The copy shares the product's event: pressing raises what the catalogue wired to it.
        button->onClick = shopThingData.clickEvent;
    }
    return tile;
}

}  // namespace Tarvo
