// The characters of the running game's sprite font: which cell of the glyph strip a Windows-1252
// character takes and whether that cell shows anything.
#pragma once

#include <cstdint>

namespace play {

// The strip's code for a Windows-1252 character: the byte, but "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß", "§"
// give 130 to 137.
int32_t GlyphCode(char c);

// Whether the strip shows the character: the blank, the printable ASCII characters and the eight German
// letters. Every other cell is empty.
bool HasGlyph(char c);

}  // namespace play
