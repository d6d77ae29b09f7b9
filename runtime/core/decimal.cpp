/*
 * Reads decimal text up to the first character that is no digit, so "12abc" gives 12, while "- 5"
 * gives 0 through ParseDecimal because no digit follows the sign.
 */
#include "runtime/core/decimal.h"

#include <limits>

namespace rt {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int32_t> ParseLeadingDecimal(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // One above the largest int32, so -2147483648 can still be reached; a positive value at the
    // limit loses one. Clamping after each digit keeps the 64-bit value from overflowing.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value == kLimit ? kLimit - 1 : value);
}

int32_t ParseDecimal(std::string_view text) {
    return ParseLeadingDecimal(TrimBlanks(text)).value_or(0);
}

}  // namespace rt
