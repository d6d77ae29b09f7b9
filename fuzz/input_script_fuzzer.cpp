// The game's scripted input lines (ZORVAK_INPUT): parsed, written again in their plain form, and played.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/media/input_script.h"
#include "runtime/media/scan_codes.h"

namespace {

using rt::InputEvent;
using rt::ScriptedEvent;

// Two events match when all seven values do. byGameFrame is among them because flip 5 and game
// frame 5 are different times with the same number.
auto Fields(const ScriptedEvent& e) {
    return std::tuple(e.byGameFrame, e.at, e.event.kind, e.event.code, e.event.down, e.event.dx, e.event.dy);
}

// NextDue hands back an InputEvent without its time, so playback is compared by these five fields.
auto EventFields(const InputEvent& e) {
    return std::tuple(e.kind, e.code, e.down, e.dx, e.dy);
}

// The fields a kind doesn't use must be zero: PlainLine writes only the used ones, so a stray
// value elsewhere would be lost in the text and break the comparison after the second parse.
void CheckBounds(const ScriptedEvent& e) {
    fuzz::Check(e.at >= (e.byGameFrame ? 1 : 0), "flips count from 0, game frames from 1");
    const InputEvent& ev = e.event;
    switch (ev.kind) {
        case InputEvent::Kind::Key:
            fuzz::Check(ev.code >= 0 && ev.code < rt::kScanCodeCount && ev.dx == 0 && ev.dy == 0,
                        "a key is a scan code");
            break;
        case InputEvent::Kind::Mouse:
            fuzz::Check(ev.code == 0 && !ev.down && ev.dx >= -rt::kMaxScriptMove &&
                            ev.dx <= rt::kMaxScriptMove && ev.dy >= -rt::kMaxScriptMove &&
                            ev.dy <= rt::kMaxScriptMove,
                        "a move stays within its limit");
            break;
        case InputEvent::Kind::Button:
            // PlainLine writes every code but 0 as "right", so a code of 2 would come back as 1.
            fuzz::Check((ev.code == 0 || ev.code == 1) && ev.dx == 0 && ev.dy == 0,
                        "a button is left or right");
            break;
        case InputEvent::Kind::Wheel:
            fuzz::Check(ev.code == 0 && !ev.down && ev.dx >= -rt::kMaxScriptWheel &&
                            ev.dx <= rt::kMaxScriptWheel && ev.dy == 0,
                        "a wheel turn stays within its limit");
            break;
    }
}

// Key code 30 pressed at game frame 12 becomes "g12 key 30 down"; at flip 12 the line is the same
// without the "g".
std::string PlainLine(const ScriptedEvent& e) {
    std::string line = (e.byGameFrame ? "g" : "") + std::to_string(e.at) + ' ';
    const InputEvent& ev = e.event;
    const std::string state = ev.down ? " down" : " up";
    switch (ev.kind) {
        case InputEvent::Kind::Key:
            return line + "key " + std::to_string(ev.code) + state + '\n';
        case InputEvent::Kind::Mouse:
            return line + "mouse " + std::to_string(ev.dx) + ' ' + std::to_string(ev.dy) + '\n';
        case InputEvent::Kind::Button:
            return line + "button " + (ev.code ? "right" : "left") + state + '\n';
        case InputEvent::Kind::Wheel:
            return line + "wheel " + std::to_string(ev.dx) + '\n';
    }
    // Reached only by a kind outside the four cases. The event then adds no line to the text that
    // is parsed again.
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<ScriptedEvent> events = rt::ParseInputScript(text);
    // An upper bound, not the exact number of lines: CR LF counts twice, and the 1 covers a last
    // line without an end. "a\r\nb" gives 3.
    const size_t lines = 1 + static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                             return c == '\r' || c == '\n' || c == '\0';
                         }));
    fuzz::Check(events.size() <= std::min(lines, rt::kMaxScriptEvents), "at most one event a line");

    std::string plain;
    for (const ScriptedEvent& e : events) {
        CheckBounds(e);
        plain += PlainLine(e);
    }
    const std::vector<ScriptedEvent> again = rt::ParseInputScript(plain);
    // The sizes must agree before the loop, which indexes both lists with the same i.
    fuzz::Check(again.size() == events.size(), "the plain lines give as many events");
    for (size_t i = 0; i < events.size(); ++i)
        fuzz::Check(Fields(again[i]) == Fields(events[i]), "the plain lines give the same events");

    // Played to the end, every event is due once, in the order of its flip or game frame and then of the
    // file: first the flips, then the game frames.
    rt::InputScript script(events);
    // One script object serves both passes, so their order matters. In the first pass the game
    // frame stays 0, and since game frames count from 1, none of those events may come out among
    // the flips.
    for (const bool byGameFrame : {false, true}) {
        std::vector<ScriptedEvent> due;
        for (const ScriptedEvent& e : events)
            if (e.byGameFrame == byGameFrame) due.push_back(e);
        // Stable, so events of the same time keep their file order: times 5, 2, 5 are expected as
        // 2, the first 5, the second 5.
        std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        const int32_t gameFrame = byGameFrame ? std::numeric_limits<int32_t>::max() : 0;
        for (const ScriptedEvent& e : due) {
            // With the largest flip number every flip event is already due, so the order of the
            // results comes from the script and not from the time passed in.
            const InputEvent* ev = script.NextDue(std::numeric_limits<int32_t>::max(), gameFrame);
            fuzz::Check(ev && EventFields(*ev) == EventFields(e.event), "events are due in their order");
        }
        // After the first pass this also shows that the events of game frames are held back at
        // frame 0.
        fuzz::Check(!script.NextDue(std::numeric_limits<int32_t>::max(), gameFrame),
                    "every event is due once");
    }
    return 0;
}
