/*
 * Reads a script of input events and hands them out as they fall due. FromHarness loads the file,
 * ParseInputScript cuts it into lines and keeps those that ParseLine accepts, and the constructor
 * splits the events into a list by flip and a list by game frame, each sorted by time. NextDue
 * merges the two lists through cursors that only move forward, so it gives an event once.
 */
#include "runtime/media/input_script.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/media/scan_codes.h"

namespace rt {
namespace {

// At most ten digits are taken, which cannot overflow int64_t; the real bounds are left to
// InRange. Empty text and a lone sign both end at the length check, before s[0] is read again.
std::optional<int64_t> Whole(std::string_view s) {
    size_t i = s.size() > 0 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size() || s.size() - i > 10) return std::nullopt;
    int64_t v = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
        v = v * 10 + (s[k] - '0');
    }
    return s[0] == '-' ? -v : v;
}

// The callers' bounds all lie within int32_t, so the cast keeps the value.
std::optional<int32_t> InRange(std::string_view s, int64_t lo, int64_t hi) {
    const std::optional<int64_t> v = Whole(s);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<bool> Down(std::string_view s) {
    if (s == "down") return true;
    if (s == "up") return false;
    return std::nullopt;
}

// Up to five blank-separated words; a sixth makes the line bad.
size_t Words(std::string_view line, std::array<std::string_view, 5>& words) {
    size_t count = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        size_t end = line.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = line.size();
        // Gives 6 instead of writing past the array; ParseLine refuses that like any count above
        // 4.
        if (count == words.size()) return words.size() + 1;
        words[count++] = line.substr(i, end - i);
        i = end;
    }
    return count;
}

// Any word that does not fit drops the whole line. "g12 mouse -5 3" gives an event for game frame
// 12 with dx -5 and dy 3.
std::optional<ScriptedEvent> ParseLine(std::string_view line) {
    std::array<std::string_view, 5> w;
    const size_t n = Words(line, w);
    if (n < 3 || n > 4) return std::nullopt;
    ScriptedEvent e;
    std::string_view when = w[0];
    if (!when.empty() && when[0] == 'g') {
        e.byGameFrame = true;
        when.remove_prefix(1);
    }
    const std::optional<int32_t> at = InRange(when, e.byGameFrame ? 1 : 0, INT32_MAX);
    // InRange accepts a sign, but a time may not carry one, so "+5" is refused. when is not empty
    // once at holds a value, since a lone "g" has already failed.
    if (!at || (when[0] == '-' || when[0] == '+')) return std::nullopt;
    e.at = *at;
    InputEvent& ev = e.event;
    if (w[1] == "key" && n == 4) {
        const auto code = InRange(w[2], 0, kScanCodeCount - 1);
        const auto down = Down(w[3]);
        if (!code || !down) return std::nullopt;
        ev = {InputEvent::Kind::Key, *code, *down};
    } else if (w[1] == "mouse" && n == 4) {
        const auto dx = InRange(w[2], -kMaxScriptMove, kMaxScriptMove);
        const auto dy = InRange(w[3], -kMaxScriptMove, kMaxScriptMove);
        if (!dx || !dy) return std::nullopt;
        ev = {InputEvent::Kind::Mouse, 0, false, *dx, *dy};
    } else if (w[1] == "button" && n == 4) {
        const int32_t button = w[2] == "left" ? 0 : w[2] == "right" ? 1 : -1;
        const auto down = Down(w[3]);
        if (button < 0 || !down) return std::nullopt;
        ev = {InputEvent::Kind::Button, button, *down};
    } else if (w[1] == "wheel" && n == 3) {
        const auto notches = InRange(w[2], -kMaxScriptWheel, kMaxScriptWheel);
        if (!notches) return std::nullopt;
        ev = {InputEvent::Kind::Wheel, 0, false, *notches};
    } else {
        return std::nullopt;
    }
    return e;
}

}  // namespace

std::vector<ScriptedEvent> ParseInputScript(std::string_view text) {
    std::vector<ScriptedEvent> events;
    LineReader lines(text.substr(0, std::min(text.size(), kMaxScriptBytes)));
    while (!lines.AtEnd() && events.size() < kMaxScriptEvents) {
        const std::string_view line = lines.Next();
        // Skipped lines do not count towards kMaxScriptEvents, which limits the events kept.
        if (line.size() > kMaxScriptLine) continue;
        if (std::optional<ScriptedEvent> e = ParseLine(line)) events.push_back(*e);
    }
    return events;
}

InputScript::InputScript(const std::vector<ScriptedEvent>& events) {
    // i is the place among the parsed events, not the line number in the file. It serves only to
    // order events across the two lists.
    for (size_t i = 0; i < events.size(); ++i)
        (events[i].byGameFrame ? byFrame_ : byFlip_).push_back({events[i].at, i, events[i].event});
    const auto byTime = [](const Entry& a, const Entry& b) { return a.at < b.at; };
    // The sort has to be stable to keep file order among events of the same time.
    std::stable_sort(byFlip_.begin(), byFlip_.end(), byTime);
    std::stable_sort(byFrame_.begin(), byFrame_.end(), byTime);
}

InputScript InputScript::FromHarness() {
    // A path on disk, like the trace file's, not a program path.
    const std::string& file = harness::Get().inputFile;
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::array<char, 65536> chunk;
    // A file that cannot be opened ends the loop at once and gives an empty script. The last,
    // short read sets the stream's fail state, and gcount still tells how much of the chunk is
    // filled.
    while (in && text.size() < kMaxScriptBytes) {
        in.read(chunk.data(),
                static_cast<std::streamsize>(std::min(chunk.size(), kMaxScriptBytes - text.size())));
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
    }
    return InputScript(ParseInputScript(text));
}

// Poll calls this until it gives nullptr. Events whose time has passed are still due. When the
// heads of both lists are due, the earlier one in the file goes first, whatever their times: a
// frame event at place 0 precedes a flip event at place 1. Frame events wait while gameFrame is 0,
// and their cursor does not go back when the frame count restarts. The pointer leads into this
// script's own lists.
const InputEvent* InputScript::NextDue(int32_t flips, int32_t gameFrame) {
    const bool flipDue = nextFlip_ < byFlip_.size() && byFlip_[nextFlip_].at <= flips;
    const bool frameDue =
        gameFrame > 0 && nextFrame_ < byFrame_.size() && byFrame_[nextFrame_].at <= gameFrame;
    if (flipDue && (!frameDue || byFlip_[nextFlip_].line < byFrame_[nextFrame_].line))
        return &byFlip_[nextFlip_++].event;
    if (frameDue) return &byFrame_[nextFrame_++].event;
    return nullptr;
}

}  // namespace rt
