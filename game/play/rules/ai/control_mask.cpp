#include "game/play/rules/ai/control_mask.h"

#include <string>

#include "game/common/bin_str.h"

namespace play {
namespace {

constexpr size_t kMaskDigits = 4;
constexpr size_t kBuildDigit = 0;
constexpr size_t kProduceDigit = 1;
constexpr size_t kAttackDigit = 2;

}  // namespace

void ApplyControlMask(int32_t aiMask, KiChoices& choices, int32_t& enemy) {
    std::string digits = game::BinStr(aiMask);
    if (digits.size() < kMaskDigits) digits.insert(0, kMaskDigits - digits.size(), '0');
    if (digits[kBuildDigit] == '0') choices.Build = 0;
    if (digits[kProduceDigit] == '0') choices.Unit = 0;
    if (digits[kAttackDigit] == '0') enemy = 0;
}

}  // namespace play
