/*
 * Only the device type Handheld counts as mobile.
 */
#include "input/TouchManager.h"

#include "platform/system/DeviceInfo.h"

namespace Tarvo {

bool TouchManager::IsMobileDevice() { return DeviceInfo::Type() == DeviceType::Handheld; }

}  // namespace Tarvo
