#include "game/shell/widgets/menu_captions.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <span>

#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr std::array<std::string_view, 3> kDifficultyWords = {"leicht", "mittel", "schwer"};
constexpr std::array<std::string_view, 4> kStormWords = {"keine", "wenig", "normal", "viele"};

void WordCaption(std::string& out, std::string_view head, std::span<const std::string_view> words,
                 int32_t first, int32_t value, std::string_view& lastWord) {
    if (value >= first && value - first < static_cast<int32_t>(words.size()))
        lastWord = words[static_cast<size_t>(value - first)];
    out.assign(head);
    out.append(lastWord);
    out.append(")");
}

}  // namespace

void AppendDecimal(std::string& out, int32_t value) {
    std::array<char, 12> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

void StartHourCaption(std::string& out, int32_t hour) {
    out.assign("Startuhrzeit (");
    AppendDecimal(out, hour);
    out.append(":00)");
}

void DifficultyCaption(std::string& out, int32_t difficulty, std::string_view& lastWord) {
    WordCaption(out, "Schwierigk.gr. (", kDifficultyWords, 1, difficulty, lastWord);
}

void StormCaption(std::string& out, int32_t storms, std::string_view& lastWord) {
    WordCaption(out, "Sandst\xFCrme (", kStormWords, 0, storms, lastWord);
}

void MouseSpeedCaption(std::string& out, int32_t maus) {
    out.assign("Mausgeschw.(");
    if (maus < 0) out.append("-");
    const int64_t tenths = std::abs(int64_t{maus});
    AppendDecimal(out, static_cast<int32_t>(tenths / 10));
    if (tenths % 10 != 0) {
        out.append(".");
        AppendDecimal(out, static_cast<int32_t>(tenths % 10));
    }
    out.append(")");
}

void GameSpeedCaption(std::string& out, float gameSpeed) {
    out.assign("Spielgeschw.(");
    AppendDecimal(out, rt::Round(gameSpeed));
    out.append(")");
}

void ScrollCaption(std::string& out, int32_t scroll) {
    out.assign("Scrolltempo (");
    AppendDecimal(out, scroll);
    out.append(")");
}

}  // namespace shell
