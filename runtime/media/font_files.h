// Font families to font files through fontconfig.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The file of a Windows-1252 family name; a trailing " Fett" asks for the bold face ("Courier New Fett").
// fontconfig's aliases give the metric-compatible free fonts (Liberation); "" when nothing matches.
std::string FindFontFile(std::string_view family);

// The family the drawing layer falls back to.
inline constexpr std::string_view kFallbackFamily = "DejaVu Sans";
inline constexpr std::string_view kBoldSuffix = " Fett";

}  // namespace rt
