#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace Tarvo {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int size = 32;  // pixels (the font's point size at 72 dpi)
    bool bold = false;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // break lines at word boundaries to fit this many pixels; 0 keeps lines whole
    constexpr bool operator==(const TextStyle&) const = default;
};

// Lays text out in DejaVu Sans, taking emoji the font lacks from Noto Color Emoji, scaled to the line height.
// Glyphs are white (emoji keep their colours) so that a renderer tints them with its colour.
class TextRasterizer {
public:
    // nullptr for empty text or when no font could be opened (logged once).
    static std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style);
    // The height of one line at this size, in pixels.
    static int LineHeight(const TextStyle& style);
    // What the cache of recently drawn texts holds, in bytes of pixels (it keeps itself to 2 MB).
    static std::size_t CachedBytes();
};

}  // namespace Tarvo
