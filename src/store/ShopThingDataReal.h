#pragma once
#include <functional>
#include <string>

#include "store/RealShopType.h"
#include "store/ShopThingData.h"

namespace Tarvo {

// A catalogue product: its id is the key of every lookup; PurchaseEvent is what a completed purchase does.
class ShopThingDataReal : public ShopThingData {
public:
    std::string kProductID;
    RealShopType shopType = RealShopType::Coins;
    std::function<void()> PurchaseEvent;

    ShopThingDataReal() = default;
    ShopThingDataReal(const ShopThingDataReal&) = default;
    ShopThingDataReal& operator=(const ShopThingDataReal&) = default;
    explicit ShopThingDataReal(const ShopThingDataReal* other) {
        if (other) *this = *other;
    }
};

}  // namespace Tarvo
