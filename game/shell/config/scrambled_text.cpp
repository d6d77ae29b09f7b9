#include "game/shell/config/scrambled_text.h"

#include <array>

namespace shell {
namespace {

// Digit k of a character's three-digit code is written as the letter kOffsets[k] + digit.
constexpr std::array<int, 3> kOffsets = {'K', 'C', 'F'};

}  // namespace

std::string ScrambleText(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        int code = static_cast<unsigned char>(c);
        const std::array<int, 3> digits = {code / 100, code / 10 % 10, code % 10};
        for (size_t k = 0; k < 3; ++k) out += static_cast<char>(kOffsets[k] + digits[k]);
    }
    return out;
}

std::string UnscrambleText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i + 3 <= text.size(); i += 3) {
        int code = 0;
        for (size_t k = 0; k < 3; ++k) {
            int digit = static_cast<unsigned char>(text[i + k]) - kOffsets[k];
            if (digit < 0 || digit > 9) return out;
            code = code * 10 + digit;
        }
        if (code > 255) return out;
        out += static_cast<char>(code);
    }
    return out;
}

}  // namespace shell
