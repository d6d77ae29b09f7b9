// Lettering from the system's TrueType fonts through FreeType.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/datagen_pictures/draw/canvas.h"

namespace pictures {

// The faces the pictures use (found by the build).
enum class Face { Sans, Mono };
std::string FontFile(Face face);

struct Glyph {
    Mask mask;
    int left = 0;     // from the pen to the mask's first column
    int top = 0;      // from the baseline up to the mask's first row
    int advance = 0;  // pen step in pixels
};

// One face at one pixel size. Each font has its own FreeType library, so fonts may live on any thread.
class Font {
  public:
    // pixelWidth 0: as wide as high; a smaller width condenses the letters.
    Font(Face face, int pixelSize, int pixelWidth = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void SetSize(int pixelSize, int pixelWidth = 0);
    // mono: one bit per pixel, crisp at the smallest sizes.
    Glyph Render(char32_t c, bool mono = false) const;
    int Ascender() const;   // pixels above the baseline
    int Descender() const;  // pixels below it (positive)
    // A line of UTF-8 text, kerned; its baseline lies at Ascender() from the mask's top.
    Mask Line(std::string_view utf8) const;
    int LineWidth(std::string_view utf8) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::u32string DecodeUtf8(std::string_view s);

}  // namespace pictures
