#include "social/PictureSize.h"

#include <algorithm>
#include <iterator>

namespace Tarvo {
namespace {

std::uint32_t PictureBig32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint32_t PictureBig16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 8) | b[at + 1];
}

// The start-of-frame markers, which carry the image's sides (not DHT C4, JPG C8 or DAC CC).
bool IsJpegStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<PictureSize> PictureSize::Of(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 24 && std::equal(std::begin(png), std::end(png), bytes.begin()) &&
        std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
        return PictureSize{PictureBig32(bytes, 16), PictureBig32(bytes, 20)};
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    // JPEG: segments of marker and length until the frame header.
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or data before any frame
        const std::uint32_t length = PictureBig16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        if (IsJpegStartOfFrame(marker)) {
            if (at + 9 > bytes.size() || length < 7) return std::nullopt;
            return PictureSize{PictureBig16(bytes, at + 7), PictureBig16(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace Tarvo
