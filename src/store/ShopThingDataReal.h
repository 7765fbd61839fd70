#pragma once
#include <optional>
#include <string>

#include "store/RealShopType.h"
#include "store/ShopThingData.h"

namespace Tarvo {

// A catalogue product: its id is the key of every lookup; PurchaseEvent is what a completed purchase does
// (designers bind it to PurchaseEvents.AddCoins with the pack's coins).
class ShopThingDataReal : public ShopThingData {
public:
    std::string kProductID;
    RealShopType shopType = RealShopType::Coins;
    SceneEvent PurchaseEvent;

    static void Fields(FieldList<ShopThingDataReal>& f) {
        f.Inherit<ShopThingData>()("kProductID", &ShopThingDataReal::kProductID)(
            "shopType", &ShopThingDataReal::shopType)("PurchaseEvent", &ShopThingDataReal::PurchaseEvent);
    }

    ShopThingDataReal() = default;
    ShopThingDataReal(const ShopThingDataReal&) = default;
    ShopThingDataReal& operator=(const ShopThingDataReal&) = default;
    explicit ShopThingDataReal(const ShopThingDataReal* other) {
        if (other) *this = *other;
    }
};

// A designer list may hold holes: null in scene data is a missing product.
template <>
struct FieldCodec<std::optional<ShopThingDataReal>> {
    static void Read(const Json& j, std::optional<ShopThingDataReal>& v, FieldContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        v.emplace();
        ReadFields(*v, j, ctx);
    }
    static Json Write(const std::optional<ShopThingDataReal>& v, FieldContext& ctx) {
        return v ? WriteFields(*v, ctx) : Json(nullptr);
    }
};

}  // namespace Tarvo
