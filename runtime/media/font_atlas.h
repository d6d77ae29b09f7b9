// A TrueType font at one pixel height, rendered once: every Windows-1252 character's glyph in one coverage
// atlas, laid out glyph by glyph by its advance like GDI's TextOut (no kerning).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/media/draw_types.h"

namespace rt {

inline constexpr int32_t kMaxFontPixels = 128;

struct Glyph {
    Rect cell;            // in the atlas; empty when the font has no such character
    int32_t offsetX = 0;  // from the pen position to the cell's left edge
    int32_t advance = 0;
};

class FontAtlas {
  public:
    // nullptr when the file cannot be read as a font or the height is outside 1..kMaxFontPixels.
    static std::unique_ptr<FontAtlas> Load(const std::string& file, int32_t pixelHeight);

    int32_t Height() const { return height_; }
    int32_t Width(std::string_view text) const;
    const Glyph& GlyphOf(char c) const { return glyphs_[static_cast<uint8_t>(c)]; }
    int32_t AtlasWidth() const { return atlasWidth_; }
    int32_t AtlasHeight() const { return atlasHeight_; }
    // Coverage 0..255, AtlasWidth() bytes a row.
    const std::vector<uint8_t>& Coverage() const { return coverage_; }

    // Calls draw(glyph, left, top) for every glyph of the text laid out from (x, y).
    template <class Draw>
    void Layout(int32_t x, int32_t y, std::string_view text, Draw&& draw) const {
        int64_t pen = x;
        for (char c : text) {
            const Glyph& g = GlyphOf(c);
            if (g.cell.w > 0) draw(g, static_cast<int32_t>(pen + g.offsetX), y);
            pen += g.advance;
        }
    }

  private:
    FontAtlas() = default;

    int32_t height_ = 0;
    std::array<Glyph, 256> glyphs_{};
    int32_t atlasWidth_ = 0;
    int32_t atlasHeight_ = 0;
    std::vector<uint8_t> coverage_;
};

}  // namespace rt
