// A font file made known to this program's text, as the system's font table would.
#pragma once

#include <string_view>

namespace rt::win {

// path: a program path. Returns whether the font could be read.
bool RegisterFontFile(std::string_view path);

}  // namespace rt::win
