#include "game/play/rules/direct_forms.h"

#include <atomic>

namespace play {
namespace {

std::atomic<bool> direct{false};

}  // namespace

void UseDirectForms(bool on) {
    direct = on;
}

bool DirectForms() {
    return direct;
}

}  // namespace play
