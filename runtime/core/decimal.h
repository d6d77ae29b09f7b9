// Whole numbers written as text in the programs' data files (tables, maps, scripts).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// Blanks (spaces and tabs) at both ends are ignored; an optional leading "-" and the digits that follow
// give the number, so a text that is no number reads as its leading digits, and 0 when there are none.
// Values beyond the i32 range are clamped.
int32_t ParseDecimal(std::string_view text);

// The number at the very start of the text: an optional "-" and the digits that follow, clamped to the i32
// range; nothing when no digit follows.
std::optional<int32_t> ParseLeadingDecimal(std::string_view text);

// The text without the blanks at its ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace rt
