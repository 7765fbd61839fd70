#pragma once
#include <optional>

namespace Tarvo {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What kind of device the game runs on.
class DeviceInfo {
public:
    static DeviceType Type();
    // Tests pretend to be another device; nullopt gives the real one back.
    static void SetType(std::optional<DeviceType> type);
};

}  // namespace Tarvo
