// Keyboard and mouse, polled once per frame: the window system's events and the scripted events that are due
// are folded into the state that the frame then reads.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "runtime/media/input_script.h"
#include "runtime/media/scan_codes.h"

namespace rt {

enum class MouseButton : uint8_t { Left, Right };

class Input {
  public:
    // With the scripted input of ZORVAK_INPUT.
    Input() : Input(InputScript::FromHarness()) {}
    explicit Input(InputScript script) : script_(std::move(script)) {}

    // The game loop tells the input layer which game frame polls next (counted from 1 after each map load);
    // 0 outside a game.
    void SetGameFrame(int32_t frame) { gameFrame_ = frame; }
    void Poll();
    // An event from elsewhere than the window system; the next poll shows it.
    void Apply(const InputEvent& event);

    // The state at the last poll; movement and wheel are what came since the poll before.
    bool KeyDown(int32_t scanCode) const;
    bool AnyKeyDown() const;
    int32_t MouseMoveX() const { return moveX_; }
    int32_t MouseMoveY() const { return moveY_; }
    bool ButtonDown(MouseButton button) const { return polledButtons_[static_cast<size_t>(button)]; }
    int32_t WheelMove() const { return wheel_; }

  private:
    void PumpWindowEvents();

    std::array<bool, kScanCodeCount> keys_{};
    std::array<bool, kScanCodeCount> polledKeys_{};
    std::array<bool, 2> buttons_{};
    std::array<bool, 2> polledButtons_{};
    int64_t pendingX_ = 0;
    int64_t pendingY_ = 0;
    int64_t pendingWheel_ = 0;
    int32_t moveX_ = 0;
    int32_t moveY_ = 0;
    int32_t wheel_ = 0;
    InputScript script_;
    int32_t gameFrame_ = 0;
};

}  // namespace rt
