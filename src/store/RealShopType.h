#pragma once
#include <cstdint>

namespace Tarvo {

// What a product is for: `DealCoins` products are the deal sale's offers.
enum class RealShopType : std::int32_t { None = 0, Coins = 1, DealCoins = 2 };

}  // namespace Tarvo
