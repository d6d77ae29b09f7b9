#include "game/play/rules/ai/computer_price.h"

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr double kScaleBase = 5;  // the factor is (5 - difficulty) / 3
constexpr double kScaleDivisor = 3;

}  // namespace

int32_t ComputerPrice(int32_t listPrice, int32_t difficulty) {
    return rt::Round(static_cast<double>(listPrice) * (kScaleBase - difficulty) / kScaleDivisor);
}

}  // namespace play
