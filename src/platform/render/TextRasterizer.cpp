/*
 * Turns a UTF-8 string and a style into a texture of white glyphs on a transparent ground, and
 * hands back the same texture when the same text is asked for again. A miss in the cache decodes
 * the text to code points, breaks them into lines, splits each line into runs of a single font,
 * then measures the runs and copies them into the pixels. The open fonts, the font engine and the
 * cache share one mutex, which the public methods take; the helpers that use them expect it to be
 * held.
 */
#include "platform/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

// An empty answer from the asset lookup selects the system path. `systemDir` must end in a slash,
// as the name is appended directly.
std::string FontFile(const char* name, const char* systemDir) {
    // fonts shipped with the game (a phone has no Debian packages), else the system's
    std::string bundled = Assets::Find(std::string("fonts/") + name);
    return bundled.empty() ? std::string(systemDir) + name : bundled;
}

// None of these methods lock, so the caller holds `mutex` throughout, and Init must have succeeded
// before Text or Emoji is called.
struct Fonts {
    std::mutex mutex;
    bool ready = false;
    // Sticky: after one failed start, later calls give up at once instead of retrying and logging
    // for each text drawn.
    bool failed = false;
    // Keyed by size and boldness. A null value records a font that would not open.
    std::map<std::pair<int, bool>, TTF_Font*> text;
    TTF_Font* emoji = nullptr;  // one fixed bitmap size; scaled to each line
    bool emojiTried = false;

    bool Init() {
        if (ready) return true;
        if (failed) return false;
        if (TTF_Init() != 0) {
            Log::Write(std::string("text: cannot start the font engine: ") + TTF_GetError());
            failed = true;
            return false;
        }
        ready = true;
        return true;
    }

    TTF_Font* Text(int size, bool bold) {
        auto key = std::make_pair(size, bold);
        // A stored null is a hit as well, so a missing file is not tried again for that key.
        if (auto it = text.find(key); it != text.end()) return it->second;
        std::string path =
            FontFile(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/");
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        // An empty map means this is the first attempt, which keeps a missing font from being
        // logged anew for each size.
        if (!f && text.empty()) Log::Write("text: cannot open " + path + ": " + TTF_GetError());
        text[key] = f;
        return f;
    }

    TTF_Font* Emoji() {
        if (!emojiTried) {
            // Set before the attempt so that a failure is remembered; a null `emoji` then makes
            // Layout::IsEmoji answer false.
            emojiTried = true;
            std::string path = FontFile("NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto/");
            emoji = TTF_OpenFont(path.c_str(), 109);
            if (!emoji) Log::Write("text: no emoji font at " + path + ", emoji show as boxes");
        }
        return emoji;
    }
};

Fonts& TheFonts() {
    static Fonts* fonts = new Fonts();  // kept to the end: textures may be made during teardown
    return *fonts;
}

// The lead byte's high bits give the length and the rest is added six bits at a time: E2 82 AC has
// length 3, keeps 2 from the lead byte, then becomes 130 and finally 8364, U+20AC. A byte that
// cannot lead, or a sequence cut off by the end, yields U+FFFD and skips one byte, so the loop
// keeps advancing.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The reverse of Decode for the half-open range [from, to), needed because SDL_ttf is given each
// run as UTF-8.
std::string Encode(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        char32_t c = cps[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A stretch of one line drawn with one font.
struct Run {
    std::string utf8;
    bool emoji = false;
    // In texture pixels, with emoji already scaled; Layout::Runs fills it in once the run is
    // complete.
    int width = 0;
};

// Borrows its fonts from Fonts. Wrapping, texture size and pen position all rest on the widths
// measured here, so they agree with each other.
struct Layout {
    TTF_Font* font = nullptr;
    TTF_Font* emoji = nullptr;
    int lineSkip = 0;
    int ascent = 0;
    float emojiScale = 1;

    // The text font wins whenever it has the glyph. A code point that neither font has also
    // answers false and is left to the text font.
    bool IsEmoji(char32_t cp) const {
        if (!emoji || cp < 0x80) return false;
        if (TTF_GlyphIsProvided32(font, cp)) return false;
        return TTF_GlyphIsProvided32(emoji, cp) != 0;
    }

    int Width(const Run& r) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(r.emoji ? emoji : font, r.utf8.c_str(), &w, &h);
        // Emoji are measured at their fixed size, then scaled and rounded to nearest: 136 pixels
        // at 0.3 is 40.8, so 41.
        return r.emoji ? static_cast<int>(w * emojiScale + 0.5f) : w;
    }

    // Neighbours of the same kind share a run, so text, two emoji and more text make three runs.
    // An empty range gives none.
    std::vector<Run> Runs(const std::vector<char32_t>& cps, size_t from, size_t to) const {
        std::vector<Run> runs;
        size_t start = from;
        bool kind = false;
        for (size_t i = from; i < to; ++i) {
            char32_t c = cps[i];
            // selectors and joiners stay with the glyph they modify
            bool e = (c == 0xFE0F || c == 0x200D) ? kind : IsEmoji(c);
            // `i > start` lets the first character set the kind without pushing an empty run
            // before it.
            if (i > start && e != kind) {
                runs.push_back({Encode(cps, start, i), kind, 0});
                start = i;
            }
            kind = e;
        }
        if (to > start) runs.push_back({Encode(cps, start, to), kind, 0});
        for (auto& r : runs) r.width = Width(r);
        return runs;
    }

    int Width(const std::vector<char32_t>& cps, size_t from, size_t to) const {
        int w = 0;
        // Splits and measures the whole range on each call, so its cost grows with the line being
        // wrapped.
        for (auto& r : Runs(cps, from, to)) w += r.width;
        return w;
    }
};

// Area-averaging downscale of premultiplied pixels: emoji come as 128-pixel bitmaps.
void BlitScaled(const SDL_Surface* src, std::vector<Rgba8>& dst, int dstW, int dstH, int x0, int y0, int w,
                int h) {
    const auto* px = static_cast<const std::uint8_t*>(src->pixels);
    for (int y = 0; y < h; ++y) {
        // Each target row averages source rows sy0 up to but not including sy1: from 128 rows to
        // 32, row 1 takes 4 to 7. The max keeps at least one row when the target is larger than
        // the source.
        int sy0 = y * src->h / h, sy1 = std::max(sy0 + 1, (y + 1) * src->h / h);
        for (int x = 0; x < w; ++x) {
            int sx0 = x * src->w / w, sx1 = std::max(sx0 + 1, (x + 1) * src->w / w);
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const std::uint8_t* p = px + sy * src->pitch + sx * 4;
                    float pa = p[3] / 255.0f;
                    // Weighting by alpha keeps clear pixels from darkening edges: one opaque red
                    // and one clear pixel average to full red at alpha 127.
                    r += p[0] * pa, g += p[1] * pa, b += p[2] * pa, a += pa;
                    ++n;
                }
            int dx = x0 + x, dy = y0 + y;
            // Clips to the target; the alpha test also prevents a division by zero below.
            if (dx < 0 || dy < 0 || dx >= dstW || dy >= dstH || a <= 0) continue;
            auto& d = dst[static_cast<size_t>(dy) * dstW + dx];
            d = {static_cast<std::uint8_t>(std::min(255.0f, r / a)),
                 static_cast<std::uint8_t>(std::min(255.0f, g / a)),
                 static_cast<std::uint8_t>(std::min(255.0f, b / a)),
                 static_cast<std::uint8_t>(255.0f * a / n)};
        }
    }
}

// Copies pixel for pixel from a surface in R, G, B, A byte order, replacing rather than blending.
// Fully clear pixels are skipped so that a glyph box does not erase what a neighbouring run has
// drawn.
void BlitRun(SDL_Surface* rendered, std::vector<Rgba8>& dst, int dstW, int dstH, int x0, int y0) {
    const auto* px = static_cast<const std::uint8_t*>(rendered->pixels);
    for (int y = 0; y < rendered->h; ++y)
        for (int x = 0; x < rendered->w; ++x) {
            int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dstW || dy >= dstH) continue;
            const std::uint8_t* p = px + y * rendered->pitch + x * 4;
            if (p[3] == 0) continue;
            dst[static_cast<size_t>(dy) * dstW + dx] = {p[0], p[1], p[2], p[3]};
        }
}

// The order covers the text and each style field. A field added to TextStyle has to join both
// ties, or texts differing only in it would share an image.
struct CacheKey {
    std::string text;
    TextStyle style;
    bool operator<(const CacheKey& o) const {
        return std::tie(text, style.size, style.bold, style.align, style.wrapWidth) <
               std::tie(o.text, o.style.size, o.style.bold, o.style.align, o.style.wrapWidth);
    }
};

// The most recently drawn texts, bounded by their pixels: a label that counts up makes a new string (and
// image) every frame, and a balance a new one every spin, so a cache bounded by count alone filled with
// hundreds of large images over an evening.
struct TextCache {
    // 2,097,152 bytes, or 524,288 pixels at four bytes each: a single 1024 x 512 image fills it.
    static constexpr std::size_t kMaxBytes = 2u << 20;
    // Also bounds the null entries, which count as zero bytes.
    static constexpr std::size_t kMaxEntries = 512;
    using Entry = std::pair<CacheKey, std::shared_ptr<Texture>>;
    std::list<Entry> entries;  // least recently used first
    // Holds list iterators, which stay valid while other entries are moved, added or removed.
    std::map<CacheKey, std::list<Entry>::iterator> index;
    std::size_t bytes = 0;

    static std::size_t BytesOf(const std::shared_ptr<Texture>& t) {
        return t ? static_cast<std::size_t>(t->Width()) * static_cast<std::size_t>(t->Height()) *
                       sizeof(Rgba8)
                 : 0;
    }
    // A text with nothing to draw (blanks) is kept too, as nullptr.
    bool Find(const CacheKey& key, std::shared_ptr<Texture>& out) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        // Moves the entry to the recently used end without copying it, so the iterator in `index`
        // still holds.
        entries.splice(entries.end(), entries, it->second);
        out = it->second->second;
        return true;
    }
    // Call only after Find has missed: adding a key twice would leave its older list entry without
    // an index.
    void Add(CacheKey key, std::shared_ptr<Texture> tex) {
        bytes += BytesOf(tex);
        entries.emplace_back(key, std::move(tex));
        index[std::move(key)] = std::prev(entries.end());
        // The newest entry stays even when it alone exceeds the limit, so `bytes` can be above
        // kMaxBytes while one entry is held.
        while (entries.size() > 1 && (bytes > kMaxBytes || entries.size() > kMaxEntries)) {
            bytes -= BytesOf(entries.front().second);
            // The index goes first because the key being looked up lives in the list node that is
            // about to be freed.
            index.erase(entries.front().first);
            entries.pop_front();
        }
    }
};

// Guarded by the mutex in Fonts, having none of its own.
TextCache& TheTextCache() {
    static TextCache* cache = new TextCache();
    return *cache;
}

std::shared_ptr<Texture> RenderUncached(Fonts& fonts, std::string_view utf8, const TextStyle& style) {
    Layout lay;
    lay.font = fonts.Text(std::max(1, style.size), style.bold);
    if (!lay.font) return nullptr;
    lay.emoji = fonts.Emoji();
    lay.lineSkip = TTF_FontLineSkip(lay.font);
    lay.ascent = TTF_FontAscent(lay.font);
    // Brings emoji to the text font's height: 32 over 128 gives 0.25.
    if (lay.emoji) lay.emojiScale = static_cast<float>(TTF_FontHeight(lay.font)) / TTF_FontHeight(lay.emoji);

    // Break into lines: at newlines, and between words where a wrap width is set.
    auto cps = Decode(utf8);
    // Half-open index ranges into `cps`; the space or newline at a break belongs to neither line.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t lineStart = 0;
    // Greedy wrap that tests the width at each space and at the paragraph's end. If "aa bb" fits
    // but "aa bb cc" does not, the test at index 8 emits [0, 5) and the next line starts at 6.
    auto wrapParagraph = [&](size_t from, size_t to) {
        if (style.wrapWidth <= 0) {
            lines.emplace_back(from, to);
            return;
        }
        size_t start = from, lastBreak = from;
        for (size_t i = from; i <= to; ++i) {
            if (i < to && cps[i] != ' ') continue;
            // Without an earlier break in the line there is nowhere to cut, so a word wider than
            // the wrap width stays whole and sticks out.
            if (lay.Width(cps, start, i) > style.wrapWidth && lastBreak > start) {
                lines.emplace_back(start, lastBreak);
                start = lastBreak + 1;
            }
            lastBreak = i;
        }
        lines.emplace_back(start, to);
    };
    // Runs one past the last character to flush the final line. "a\n" therefore gives two lines,
    // the second empty but still taking up height.
    for (size_t i = 0; i <= cps.size(); ++i)
        if (i == cps.size() || cps[i] == '\n') {
            wrapParagraph(lineStart, i);
            lineStart = i + 1;
        }

    std::vector<std::vector<Run>> runs;
    int width = 0;
    for (auto [a, b] : lines) {
        runs.push_back(lay.Runs(cps, a, b));
        int w = 0;
        for (auto& r : runs.back()) w += r.width;
        // The widest line sets the texture's width, not `wrapWidth`, so centring and right
        // alignment are relative to that line.
        width = std::max(width, w);
    }
    // Text made only of newlines has no runs and ends here.
    if (width == 0) return nullptr;
    int height = lay.lineSkip * static_cast<int>(lines.size());
    // Clear white rather than clear black, so bilinear filtering at glyph edges does not mix in a
    // dark fringe.
    auto tex = std::make_shared<Texture>(width, height, Rgba8{255, 255, 255, 0});
    auto& dst = tex->MutablePixels();
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < runs.size(); ++li) {
        int lineWidth = 0;
        for (auto& r : runs[li]) lineWidth += r.width;
        // With a width of 100, a line of 60 starts at 0, 20 or 40.
        int x = style.align == TextAlign::Left     ? 0
                : style.align == TextAlign::Center ? (width - lineWidth) / 2
                                                   : width - lineWidth;
        int y = static_cast<int>(li) * lay.lineSkip;
        for (auto& r : runs[li]) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(r.emoji ? lay.emoji : lay.font, r.utf8.c_str(), white);
            if (s) {
                // Both blit functions read bytes as R, G, B, A, which this format guarantees on
                // either byte order.
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
                if (rgba) {
                    if (r.emoji)
                        BlitScaled(rgba, dst, width, height, x, y, r.width,
                                   static_cast<int>(rgba->h * lay.emojiScale + 0.5f));
                    else
                        BlitRun(rgba, dst, width, height, x, y);
                    SDL_FreeSurface(rgba);
                }
            }
            // Advances even if the run failed to render, leaving a gap and keeping the rest of the
            // line in place.
            x += r.width;
        }
    }
    tex->name = "text";
    return tex;
}

}  // namespace

// The texture returned is the cached one, so changing its pixels changes it for later callers with
// the same text and style. The lock is held while drawing, so two threads cannot render the same
// key twice.
std::shared_ptr<Texture> TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    auto& fonts = TheFonts();
    std::lock_guard lock(fonts.mutex);
    if (!fonts.Init()) return nullptr;
    TextCache& cache = TheTextCache();
    CacheKey key{std::string(utf8), style};
    std::shared_ptr<Texture> tex;
    if (cache.Find(key, tex)) return tex;
    tex = RenderUncached(fonts, utf8, style);
    // A null result is stored too, which spares the next call the layout work.
    cache.Add(std::move(key), tex);
    return tex;
}

std::size_t TextRasterizer::CachedBytes() {
    auto& fonts = TheFonts();
    std::lock_guard lock(fonts.mutex);
    return TheTextCache().bytes;
}

// Uses the same clamped size and font as rendering, so a three-line texture is three times this
// height. Falls back to the requested size when no font is available.
int TextRasterizer::LineHeight(const TextStyle& style) {
    auto& fonts = TheFonts();
    std::lock_guard lock(fonts.mutex);
    if (!fonts.Init()) return style.size;
    TTF_Font* f = fonts.Text(std::max(1, style.size), style.bold);
    return f ? TTF_FontLineSkip(f) : style.size;
}

}  // namespace Tarvo
