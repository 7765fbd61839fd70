#pragma once
#include <memory>

#include "platform/render/Texture.h"

namespace Tarvo {

// A copy of the picture smeared up and down by `radius` pixels, as a symbol looks on a fast reel. Colours
// are averaged by their cover, so transparent edges do not darken.
std::shared_ptr<Texture> VerticalMotionBlur(const Texture& sharp, int radius);

}  // namespace Tarvo
