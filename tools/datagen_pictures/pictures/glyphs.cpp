// The sprite font: one strip per screen width, 120 cells of 12 x 20 pixels scaled by width / 1280; cell k
// shows the character with code k + 30, the cells 100 to 107 the German letters. The game reads
// Round(g - 1) columns from Round(k g) and Round(20 TS) rows of each cell, so every glyph stays inside that
// window. Also the group digits, 7 x 10 pixels each.

#include <string>
#include <string_view>

#include "runtime/core/numbers.h"
#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/text.h"

namespace pictures {
namespace {

const Rgb kGlyph = Bytes(255, 235, 190);
const Rgb kGlyphShadow = Bytes(24, 16, 8);
const Rgb kDigit = Bytes(255, 240, 150);

char32_t CellCharacter(int cell) {
    static const char32_t kGerman[8] = {U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß', U'§'};
    if (cell >= 3 && cell <= 96) return static_cast<char32_t>(cell + 30);
    if (cell >= 100 && cell <= 107) return kGerman[cell - 100];
    return 0;  // empty cells: 0 and 1, the blank (2) and the unused codes
}

// Glyphs drawn into cells of cols x rows with a shadow one pixel right and down. The size is the largest at
// which the given letters fit with their descenders; a taller sign (accents, brackets) is drawn smaller on
// its own, on the same baseline.
class CellFont {
  public:
    CellFont(int cols, int rows, std::u32string_view common)
        : font_(Face::Mono, rows), cols_(cols), rows_(rows), mono_(rows <= 12) {
        for (size_ = rows + 6; size_ > 4; --size_) {
            for (width_ = size_; width_ > size_ / 2; --width_) {
                font_.SetSize(size_, width_);
                int top = 0, bottom = 0, widest = 0;
                for (char32_t ch : common) {
                    Glyph g = font_.Render(ch, mono_);
                    top = std::max(top, g.top);
                    bottom = std::max(bottom, g.mask.height - g.top);
                    widest = std::max(widest, g.mask.width);
                }
                if (widest + 1 > cols) continue;
                if (top + bottom + 1 > rows) break;
                baseline_ = rows - 1 - bottom;
                return;
            }
        }
    }

    void Draw(Canvas& strip, int x0, char32_t ch, Rgb colour) {
        for (int size = size_; size > 3; --size) {
            font_.SetSize(size, std::max(1, width_ * size / size_));
            Glyph g = font_.Render(ch, mono_);
            int oy = baseline_ - g.top;
            if (g.mask.width + 1 > cols_ || oy < 0 || oy + g.mask.height + 1 > rows_) continue;
            int ox = x0 + (cols_ - 1 - g.mask.width) / 2;
            strip.FillMask(g.mask, ox + 1, oy + 1, Solid(kGlyphShadow));
            strip.FillMask(g.mask, ox, oy, Solid(colour));
            return;
        }
    }

  private:
    Font font_;
    int cols_, rows_;
    bool mono_;
    int size_ = 0, width_ = 0, baseline_ = 0;
};

const std::u32string_view kLettersAndDigits =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

rt::Image GlyphStrip(int screenWidth, int height) {
    double g = 12.0 * screenWidth / 1280.0;
    int cols = rt::Round(g - 1), rows = rt::Round(20.0 * screenWidth / 1280.0);
    Canvas strip(rt::Round(120 * g), height);
    CellFont font(cols, rows, kLettersAndDigits);
    for (int k = 0; k < 120; ++k)
        if (char32_t ch = CellCharacter(k)) font.Draw(strip, rt::Round(k * g), ch, kGlyph);
    return strip.Keyed();
}

rt::Image GroupDigits() {
    Canvas strip(70, 10);
    CellFont font(7, 10, U"0123456789");
    for (int n = 0; n < 10; ++n) font.Draw(strip, 7 * n, static_cast<char32_t>(U'0' + n), kDigit);
    return strip.Keyed();
}

}  // namespace

void AddGlyphs(Catalogue& c) {
    const struct {
        int width, height;
    } kStrips[] = {{640, 10}, {800, 13}, {1024, 16}, {1152, 18}, {1280, 20}};
    for (auto s : kStrips)
        c.push_back({Root::Daten, "BMP\\Zeichensatz" + std::to_string(s.width) + "-.bmp",
                     [s] { return GlyphStrip(s.width, s.height); }});
    c.push_back({Root::Daten, "BMP\\Gruppe.bmp", GroupDigits});
}

}  // namespace pictures
