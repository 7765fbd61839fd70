#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

// The width and height a PNG or JPEG file says it has, read from its header without decoding a pixel;
// nothing for any other kind of file (SVG, BMP, GIF, ...) or a header that is cut short.
struct PictureSize {
    std::uint32_t width = 0, height = 0;

    static std::optional<PictureSize> Of(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Tarvo
