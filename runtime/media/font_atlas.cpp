/*
 * Renders a font's characters into one coverage bitmap in two passes. Load first renders and
 * places each glyph, row by row, while keeping the surfaces, because the atlas height is known
 * only after the last one. It then allocates the coverage and copies the alpha bytes in. SDL_ttf
 * has to be initialised before Load. Width adds up the advances that Load stored.
 */
#include "runtime/media/font_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "runtime/core/text1252.h"

namespace rt {
namespace {

constexpr int32_t kAtlasRow = 1024;

// Decodes the UTF-8 of a single character. Three bytes are enough, as Windows-1252 has no
// character above U+FFFF. The euro sign, byte 0x80, becomes E2 82 AC and so 0x2000 + 0x80 + 0x2C =
// 0x20AC.
char32_t CodePointOf(uint8_t byte) {
    const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<uint8_t>(utf8[i])); };
    if (utf8.size() == 1) return b(0);
    if (utf8.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The glyph as 32-bit pixels with its coverage in the alpha byte.
SurfacePtr RenderGlyph(TTF_Font* font, char32_t cp) {
    SurfacePtr s(TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}));
    // HasInk and the copy in Load read each pixel as a uint32_t with alpha on top, so other
    // formats are converted. If that fails, the null result leaves the glyph with an advance but
    // no picture.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

// Tells blank glyphs such as the space, which need an advance but no room in the atlas. Rows are
// stepped by pitch, since they may be padded.
bool HasInk(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] >> 24) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& file, int32_t pixelHeight) {
    if (file.empty() || pixelHeight < 1 || pixelHeight > kMaxFontPixels) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelHeight);
    if (!font) return nullptr;
    std::unique_ptr<FontAtlas> atlas(new FontAtlas);
    atlas->height_ = TTF_FontHeight(font);

    std::array<SurfacePtr, 256> rendered;
    int32_t penX = 0, penY = 0, rowHeight = 0, widest = kAtlasRow;
    for (int code = 32; code < 256; ++code) {
        const char32_t cp = CodePointOf(static_cast<uint8_t>(code));
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // A nonzero result from the metrics call is a failure. A character skipped here keeps
        // advance 0 and an empty cell.
        if (!TTF_GlyphIsProvided32(font, cp) ||
            TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance))
            continue;
        Glyph& g = atlas->glyphs_[static_cast<size_t>(code)];
        g.advance = advance;
        // A glyph reaching left of the pen shifts its cell by that much: minX -2 gives -2, while
        // minX 3 gives 0.
        g.offsetX = std::min(0, minX);
        SurfacePtr s = RenderGlyph(font, cp);
        if (!s || !HasInk(*s)) continue;
        // At pen 1000 a glyph 30 wide would end at 1030, past 1024, and starts a new row. One
        // wider than 1024 fits only at pen 0, and widest then grows the atlas.
        if (penX + s->w > std::max(kAtlasRow, s->w)) {
            penX = 0;
            penY += rowHeight;
            rowHeight = 0;
        }
        g.cell = {penX, penY, s->w, s->h};
        penX += s->w + 1;
        rowHeight = std::max(rowHeight, s->h + 1);
        widest = std::max(widest, s->w);
        rendered[static_cast<size_t>(code)] = std::move(s);
    }
    TTF_CloseFont(font);

    atlas->atlasWidth_ = widest;
    // A font without any inked glyph still gets an atlas one row high.
    atlas->atlasHeight_ = std::max(1, penY + rowHeight);
    atlas->coverage_.assign(static_cast<size_t>(atlas->atlasWidth_) * atlas->atlasHeight_, 0);
    for (size_t code = 0; code < rendered.size(); ++code) {
        const SDL_Surface* s = rendered[code].get();
        if (!s) continue;
        const Rect& cell = atlas->glyphs_[code].cell;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            uint8_t* out = &atlas->coverage_[static_cast<size_t>(cell.y + y) * atlas->atlasWidth_ + cell.x];
            for (int x = 0; x < s->w; ++x) out[x] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    return atlas;
}

int32_t FontAtlas::Width(std::string_view text) const {
    // Summed in 64 bits so that a very long text is capped at INT32_MAX instead of overflowing.
    int64_t w = 0;
    for (char c : text) w += GlyphOf(c).advance;
    return static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
}

}  // namespace rt
