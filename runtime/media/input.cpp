/*
 * Collects changes of keys, buttons and movement, and shows them to the frame one poll at a time.
 * Window events and scripted events both pass through Apply, which touches only the live state and
 * the pending sums. Poll then copies these into the polled members, the ones the readers use, so
 * what a frame sees stays the same until the next poll.
 */
#include "runtime/media/input.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/core/harness.h"

namespace rt {
namespace {

// Sums of movement are kept within this between polls.
constexpr int64_t kMaxMove = 1000000;

// Empties the sum, so a movement is reported by one poll only. The clamp also makes the narrowing
// to int32_t lossless.
int32_t Take(int64_t& pending) {
    const auto v = static_cast<int32_t>(std::clamp(pending, -kMaxMove, kMaxMove));
    pending = 0;
    return v;
}

}  // namespace

void Input::Poll() {
    // Window events go first, so a scripted event due at the same poll has the last word on a key.
    // Without video the script still works.
    if (SDL_WasInit(SDL_INIT_VIDEO)) PumpWindowEvents();
    while (const InputEvent* e = script_.NextDue(harness::FlipsDone(), gameFrame_)) Apply(*e);
    polledKeys_ = keys_;
    polledButtons_ = buttons_;
    moveX_ = Take(pendingX_);
    moveY_ = Take(pendingY_);
    wheel_ = Take(pendingWheel_);
}

void Input::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // Code 0 passes the script parser but is dropped here, and KeyDown refuses it too.
            if (e.code > 0 && e.code < kScanCodeCount) keys_[static_cast<size_t>(e.code)] = e.down;
            break;
        case InputEvent::Kind::Button:
            if (e.code == 0 || e.code == 1) buttons_[static_cast<size_t>(e.code)] = e.down;
            break;
        case InputEvent::Kind::Mouse:
            // Added in 64 bits and clamped each time, so many events between polls cannot overflow
            // the sum.
            pendingX_ = std::clamp(pendingX_ + e.dx, -kMaxMove, kMaxMove);
            pendingY_ = std::clamp(pendingY_ + e.dy, -kMaxMove, kMaxMove);
            break;
        case InputEvent::Kind::Wheel:
            pendingWheel_ = std::clamp(pendingWheel_ + e.dx, -kMaxMove, kMaxMove);
            break;
    }
}

bool Input::KeyDown(int32_t scanCode) const {
    return scanCode > 0 && scanCode < kScanCodeCount && polledKeys_[static_cast<size_t>(scanCode)];
}

bool Input::AnyKeyDown() const {
    return std::find(polledKeys_.begin(), polledKeys_.end(), true) != polledKeys_.end();
}

void Input::PumpWindowEvents() {
    // The game draws its own cursor and reads relative movement, as a captured mouse gives it.
    if (!harness::Get().headless && !SDL_GetRelativeMouseMode() && SDL_GetKeyboardFocus())
        SDL_SetRelativeMouseMode(SDL_TRUE);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats tell nothing new about a key that is held.
                if (!e.key.repeat)
                    Apply({InputEvent::Kind::Key, ScanCodeFromSdl(e.key.keysym.scancode),
                           e.type == SDL_KEYDOWN});
                break;
            case SDL_MOUSEMOTION:
                Apply({InputEvent::Kind::Mouse, 0, false, e.motion.xrel, e.motion.yrel});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // buttons_ has room for these two only; other buttons are ignored.
                if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                    Apply({InputEvent::Kind::Button, e.button.button == SDL_BUTTON_LEFT ? 0 : 1,
                           e.type == SDL_MOUSEBUTTONDOWN});
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports the opposite sign, so -1 becomes 1 and positive means
                // away from the user either way. Apply reads the notches from dx.
                const int32_t notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                Apply({InputEvent::Kind::Wheel, 0, false, notches});
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace rt
