#pragma once
#include <functional>
#include <string>

namespace Tarvo {

// A product as a tile shows it: its name and what its buy button raises.
class ShopThingData {
public:
    std::string name;
    std::string prefab;                // the tile template's name
    std::function<void()> clickEvent;  // one listener: wiring replaces it

    ShopThingData() = default;
    ShopThingData(const ShopThingData&) = default;
    ShopThingData& operator=(const ShopThingData&) = default;
    explicit ShopThingData(const ShopThingData* other) {
        if (other) *this = *other;
    }
    virtual ~ShopThingData() = default;
};

}  // namespace Tarvo
