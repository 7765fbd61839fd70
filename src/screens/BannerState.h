#pragma once

namespace Tarvo {

enum class BannerState { Show = 0, Hide = 1 };

}  // namespace Tarvo
