#include "game/play/world/glyph_codes.h"

#include <iterator>

namespace play {
namespace {

// Windows-1252 "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß", "§", which the strip keeps at 130 to 137.
constexpr unsigned char kGermanLetters[] = {196, 214, 220, 228, 246, 252, 223, 167};
constexpr int32_t kFirstGermanCell = 130;
constexpr int32_t kFirstDrawnCode = 32;  // the blank; the cells before it are empty
constexpr int32_t kLastDrawnCode = 126;

}  // namespace

int32_t GlyphCode(char c) {
    const auto code = static_cast<unsigned char>(c);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kGermanLetters)); ++i)
        if (kGermanLetters[static_cast<size_t>(i)] == code) return kFirstGermanCell + i;
    return code;
}

bool HasGlyph(char c) {
    const int32_t code = GlyphCode(c);
    // The bytes 130 to 137 themselves have no cell of their own: the German letters stand there.
    if (code != static_cast<unsigned char>(c)) return true;
    return code >= kFirstDrawnCode && code <= kLastDrawnCode;
}

}  // namespace play
