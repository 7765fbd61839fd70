#pragma once
#include "platform/engine/Core.h"
#include "screens/BannerState.h"

namespace Tarvo {

// Whether a scene wants the banner; read by an ad network, when there is one.
class BannerControl : public Component {
public:
    BannerState banner = BannerState::Show;
};

}  // namespace Tarvo
