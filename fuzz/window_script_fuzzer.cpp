// The window programs' scripted actions (ZORVAK_INPUT): parsed, written again in their plain form.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/core/text1252.h"
#include "runtime/windows/window_script.h"

namespace {

using rt::win::WindowAction;
using Kind = WindowAction::Kind;

// Gathers the fields of an action into a tuple so that two actions compare with one ==. PlainLine
// writes only the fields its kind uses, so this also demands that the unused ones come back with
// the same values.
auto Fields(const WindowAction& a) {
    return std::tuple(a.kind, a.id, a.value, a.y, a.left, a.right, a.text);
}

// Holds one parsed action to the limits of its kind. Kinds without a case of their own still go
// through the two text checks after the switch.
void CheckBounds(const WindowAction& a) {
    switch (a.kind) {
        case Kind::Select:
            fuzz::Check(a.value >= -1, "a selection is an index or -1");
            break;
        case Kind::Check:
            fuzz::Check(a.value == 0 || a.value == 1, "a check is 0 or 1");
            break;
        case Kind::Wait:
            fuzz::Check(a.value >= 0 && a.value <= rt::win::kMaxWindowWait, "a wait stays within its limit");
            break;
        case Kind::Mouse:
            fuzz::Check(std::abs(a.value) <= rt::win::kMaxWindowCoordinate &&
                            std::abs(a.y) <= rt::win::kMaxWindowCoordinate && !(a.left && a.right),
                        "a pointer stays within its limits with one button at most");
            break;
        default:
            break;
    }
    fuzz::Check(a.kind == Kind::Text || a.text.empty(), "only a text action holds a text");
    fuzz::Check(a.text.find_first_of(std::string_view("\r\0", 2)) == std::string::npos,
                "a text holds no line end but its line breaks");
}

// Writes an action as one script line, line feed included. Only the fields of its kind appear, as
// in "select 7 -1" or "mouse 10 20 none".
std::string PlainLine(const WindowAction& a) {
    const std::string id = std::to_string(a.id);
    switch (a.kind) {
        case Kind::Click:
            return "click " + id + "\n";
        case Kind::Menu:
            return "menu " + id + "\n";
        case Kind::Text: {
            std::string text;
            // A line break inside the text would end the script line, so it is written as a
            // backslash and an "n": the three characters a, line feed, b become four on one line.
            for (char c : a.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
            return "text " + id + " " + rt::Cp1252ToUtf8(text) + "\n";
        }
        case Kind::Select:
            return "select " + id + " " + std::to_string(a.value) + "\n";
        case Kind::Check:
            return "check " + id + " " + std::to_string(a.value) + "\n";
        case Kind::Slider:
            return "slider " + id + " " + std::to_string(a.value) + "\n";
        case Kind::Mouse:
            return "mouse " + std::to_string(a.value) + " " + std::to_string(a.y) + " " +
                   (a.left    ? "left"
                    : a.right ? "right"
                              : "none") +
                   "\n";
        case Kind::Close:
            return "close\n";
        case Kind::Wait:
            return "wait " + std::to_string(a.value) + "\n";
        case Kind::Dump:
            return "dump\n";
    }
    // Reached only by a kind without a case. The empty string adds no line, so the count check
    // after the second parse would notice it.
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<WindowAction> actions = rt::win::ParseWindowScript(text);
    // An upper bound, not the exact number of lines: "\r\n" counts twice, so "a\r\nb" gives 3 for
    // its two lines. Empty input gives 1.
    const size_t lines = 1 + static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                             return c == '\r' || c == '\n' || c == '\0';
                         }));
    fuzz::Check(actions.size() <= std::min(lines, rt::win::kMaxWindowActions), "at most one action a line");

    std::string plain;
    for (const WindowAction& a : actions) {
        CheckBounds(a);
        // A text that ends in blanks, or holds a backslash before an "n", has no plain line of its own.
        if (a.kind == Kind::Text &&
            (a.text.find('\\') != std::string::npos || a.text.ends_with(' ') || a.text.starts_with(' ')))
            return 0;
        const std::string line = PlainLine(a);
        // The size includes the line feed, and the UTF-8 form can be longer than the Windows-1252
        // text. One line over the limit ends the run, as leaving it out would upset the count
        // comparison below.
        if (line.size() > rt::win::kMaxWindowScriptLine) return 0;
        plain += line;
    }
    const std::vector<WindowAction> again = rt::win::ParseWindowScript(plain);
    // The counts are compared first because the loop uses the positions of actions to index again.
    fuzz::Check(again.size() == actions.size(), "the plain lines give as many actions");
    for (size_t i = 0; i < actions.size(); ++i)
        fuzz::Check(Fields(again[i]) == Fields(actions[i]), "the plain lines give the same actions");
    return 0;
}
