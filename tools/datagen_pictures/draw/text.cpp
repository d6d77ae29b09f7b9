/*
 * Loads a font face through FreeType and turns characters into coverage masks with values from 0
 * to 1. Line decodes the text, sizes its mask with LineWidth, then renders glyph by glyph while a
 * pen moves right by kerning and advance. Both walk the text with the same steps, so a change to
 * the pen arithmetic in one must be made in the other. The face's current pixel size is shared
 * state: SetSize changes the result of later calls.
 */
#include "tools/datagen_pictures/draw/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace pictures {

std::string FontFile(Face face) {
    return face == Face::Mono ? ZORVAK_FONT_MONO : ZORVAK_FONT_SANS;
}

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(Face face, int pixelSize, int pixelWidth) : impl_(std::make_unique<Impl>()) {
    std::string file = FontFile(face);
    // The face needs the library, so the order matters. A failure ends the process, so the other
    // methods can rely on a loaded face.
    if (FT_Init_FreeType(&impl_->library) != 0 ||
        FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face) != 0) {
        std::fprintf(stderr, "datagen_pictures: cannot load the font %s\n", file.c_str());
        std::exit(1);
    }
    SetSize(pixelSize, pixelWidth);
}

void Font::SetSize(int pixelSize, int pixelWidth) {
    FT_Set_Pixel_Sizes(impl_->face, static_cast<FT_UInt>(pixelWidth > 0 ? pixelWidth : pixelSize),
                       static_cast<FT_UInt>(pixelSize));
}

Font::~Font() {
    // The face goes first: FT_Done_FreeType also frees the faces of its library.
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

Glyph Font::Render(char32_t c, bool mono) const {
    Glyph g;
    FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    // A character that fails to load gives an empty mask and advance 0, so a line simply goes on
    // without it.
    if (FT_Load_Char(impl_->face, c, flags) != 0) return g;
    FT_GlyphSlot slot = impl_->face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // FreeType counts in 1/64 pixels; adding 32 rounds to the nearest: 680 is 10.6 pixels and
    // gives 712 >> 6 = 11.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.mask = Mask(static_cast<int>(b.width), static_cast<int>(b.rows));
    for (int y = 0; y < g.mask.height; ++y) {
        // Rows are pitch bytes apart, which can differ from the width.
        const unsigned char* row = b.buffer + y * b.pitch;
        for (int x = 0; x < g.mask.width; ++x) {
            // Mono rows pack eight pixels in a byte, leftmost in the highest bit: x = 10 is byte
            // 1, bit 5.
            float v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 1.0f
                                                         : row[x] / 255.0f;
            g.mask.At(x, y) = v;
        }
    }
    return g;
}

int Font::Ascender() const {
    return static_cast<int>((impl_->face->size->metrics.ascender + 32) >> 6);
}
int Font::Descender() const {
    return static_cast<int>((-impl_->face->size->metrics.descender + 32) >> 6);
}

int Font::LineWidth(std::string_view utf8) const {
    std::u32string text = DecodeUtf8(utf8);
    int pen = 0;
    FT_UInt previous = 0;
    for (char32_t c : text) {
        FT_UInt index = FT_Get_Char_Index(impl_->face, c);
        // Index 0 means the face has no such character; such pairs are not kerned.
        if (previous && index) {
            FT_Vector k;
            FT_Get_Kerning(impl_->face, previous, index, FT_KERNING_DEFAULT, &k);
            pen += static_cast<int>((k.x + 32) >> 6);
        }
        pen += Render(c).advance;
        previous = index;
    }
    return pen;
}

Mask Font::Line(std::string_view utf8) const {
    std::u32string text = DecodeUtf8(utf8);
    int ascender = Ascender();
    // The spare columns, with the pen starting at 1, leave room for glyphs that reach a little
    // past their advance; what lies further out is clipped below.
    Mask out(LineWidth(utf8) + 4, ascender + Descender() + 2);
    int pen = 1;
    FT_UInt previous = 0;
    for (char32_t c : text) {
        FT_UInt index = FT_Get_Char_Index(impl_->face, c);
        if (previous && index) {
            FT_Vector k;
            FT_Get_Kerning(impl_->face, previous, index, FT_KERNING_DEFAULT, &k);
            pen += static_cast<int>((k.x + 32) >> 6);
        }
        Glyph g = Render(c);
        for (int y = 0; y < g.mask.height; ++y)
            for (int x = 0; x < g.mask.width; ++x) {
                // With ascender 12 and top 9 the glyph's first row lands on row 3.
                int ox = pen + g.left + x, oy = ascender - g.top + y;
                if (ox >= 0 && oy >= 0 && ox < out.width && oy < out.height)
                    out.At(ox, oy) = std::max(out.At(ox, oy), g.mask.At(x, y));
            }
        pen += g.advance;
        previous = index;
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of bytes that follow: C3 A9 has one, so 3 << 6 | 29 hex
        // makes E9, an e with acute. A sequence cut off by the end of the text still yields one
        // code point.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t v = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(v);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace pictures
