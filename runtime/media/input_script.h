// Scripted keyboard and mouse (ZORVAK_INPUT), one event a line:
//   F key CODE down|up     F mouse DX DY     F button left|right down|up     F wheel N
// F is the number of screen flips done before the event is seen, or gN: seen by the input poll of game frame
// N.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

struct InputEvent {
    enum class Kind : uint8_t { Key, Mouse, Button, Wheel };
    Kind kind = Kind::Key;
    int32_t code = 0;   // Key: the game's scan code; Button: 0 left, 1 right
    bool down = false;  // Key, Button
    int32_t dx = 0;     // Mouse: relative movement; Wheel: notches, + away from the user
    int32_t dy = 0;
};

struct ScriptedEvent {
    bool byGameFrame = false;
    int32_t at = 0;  // flips done, or the game frame (from 1)
    InputEvent event;
};

// Limits of the script: bytes beyond kMaxScriptBytes and events beyond kMaxScriptEvents are not read; a line
// longer than kMaxScriptLine, a move beyond kMaxScriptMove either way and a wheel turn beyond kMaxScriptWheel
// notches are bad lines.
inline constexpr size_t kMaxScriptBytes = 16u * 1024 * 1024;
inline constexpr size_t kMaxScriptEvents = 1000000;
inline constexpr size_t kMaxScriptLine = 200;
inline constexpr int32_t kMaxScriptMove = 100000;
inline constexpr int32_t kMaxScriptWheel = 1000;

// Lines that are not one of the forms above, or hold values out of range, are skipped.
std::vector<ScriptedEvent> ParseInputScript(std::string_view text);

class InputScript {
  public:
    InputScript() = default;
    explicit InputScript(const std::vector<ScriptedEvent>& events);
    // ZORVAK_INPUT's script; empty without one.
    static InputScript FromHarness();

    // The next event due at an input poll after `flips` flips in game frame `gameFrame` (0 outside a game),
    // or nullptr. Events of one flip or game frame come in file order.
    const InputEvent* NextDue(int32_t flips, int32_t gameFrame);

  private:
    struct Entry {
        int32_t at;
        size_t line;  // order in the file
        InputEvent event;
    };
    std::vector<Entry> byFlip_;
    std::vector<Entry> byFrame_;
    size_t nextFlip_ = 0;
    size_t nextFrame_ = 0;
};

}  // namespace rt
