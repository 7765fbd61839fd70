/*
 * Tells the device type from the build target, unless SetType has put another in its place.
 */
#include "platform/system/DeviceInfo.h"

namespace Tarvo {
namespace {
std::optional<DeviceType> pretend;
}

DeviceType DeviceInfo::Type() {
    if (pretend) return *pretend;
#if defined(__ANDROID__)
    return DeviceType::Handheld;
#else
    return DeviceType::Desktop;
#endif
}

void DeviceInfo::SetType(std::optional<DeviceType> type) { pretend = type; }

}  // namespace Tarvo
