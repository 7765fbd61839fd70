#pragma once
#include <string>

#include "platform/engine/SceneEvent.h"
#include "platform/engine/Template.h"

namespace Tarvo {

// A product as a tile shows it: its name and what its buy button raises.
class ShopThingData {
public:
    std::string name;
    Template prefab;        // the tile (a ShopThingHelper)
    SceneEvent clickEvent;  // copies of the record share it

    static void Fields(FieldList<ShopThingData>& f) {
        f("name", &ShopThingData::name)("prefab", &ShopThingData::prefab)("clickEvent",
                                                                          &ShopThingData::clickEvent);
    }

    ShopThingData() = default;
    ShopThingData(const ShopThingData&) = default;
    ShopThingData& operator=(const ShopThingData&) = default;
    explicit ShopThingData(const ShopThingData* other) {
        if (other) *this = *other;
    }
    virtual ~ShopThingData() = default;
};

}  // namespace Tarvo
