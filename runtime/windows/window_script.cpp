/*
 * Turns a script of user actions, one a line, into a list of WindowAction values. Each line is
 * split into blank-separated words from the left: the verb decides which numbers or text must
 * follow, and a line that does not fit gives no action. Word advances the view it is given, so the
 * order of the calls is the order of the fields, and an empty rest shows that nothing is left
 * over.
 */
#include "runtime/windows/window_script.h"

#include <optional>

#include "runtime/core/files.h"
#include "runtime/core/text1252.h"

namespace rt::win {
namespace {

// The next blank-separated word; the view is advanced past it and the blanks after it.
std::string_view Word(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // For the last word this is npos: substr then takes all that is left and the view is emptied.
    size_t end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == rest.npos ? rest.size() : end);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return word;
}

// Decimal digits with an optional sign, within lo..hi.
std::optional<int32_t> Number(std::string_view word, int64_t lo, int64_t hi) {
    bool negative = false;
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        negative = word.front() == '-';
        word.remove_prefix(1);
    }
    // A lone sign is refused here as well. Ten digits are enough for any 32-bit number and cannot
    // overflow the 64-bit sum, so the range can be checked afterwards.
    if (word.empty() || word.size() > 10) return std::nullopt;
    int64_t v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<WindowAction> ParseLine(std::string_view line) {
    using Kind = WindowAction::Kind;
    std::string_view rest = line;
    std::string_view verb = Word(rest);
    WindowAction a;
    if (verb == "close" || verb == "dump") {
        if (!rest.empty()) return std::nullopt;
        a.kind = verb == "close" ? Kind::Close : Kind::Dump;
        return a;
    }
    if (verb == "wait") {
        auto n = Number(Word(rest), 0, kMaxWindowWait);
        if (!n || !rest.empty()) return std::nullopt;
        a.kind = Kind::Wait;
        a.value = *n;
        return a;
    }
    if (verb == "mouse") {
        auto x = Number(Word(rest), -kMaxWindowCoordinate, kMaxWindowCoordinate);
        auto y = Number(Word(rest), -kMaxWindowCoordinate, kMaxWindowCoordinate);
        std::string_view buttons = Word(rest);
        // All three words are taken before any check; a missing one is an empty word, which fails
        // as a number or as a button name.
        if (!x || !y || !rest.empty() || (buttons != "none" && buttons != "left" && buttons != "right"))
            return std::nullopt;
        a.kind = Kind::Mouse;
        a.value = *x;
        a.y = *y;
        a.left = buttons == "left";
        a.right = buttons == "right";
        return a;
    }
    // An unknown verb gets past this point if a number follows it. "jump 3" is refused further
    // down, where no verb has set a value.
    auto id = Number(Word(rest), INT32_MIN, INT32_MAX);
    if (!id) return std::nullopt;
    a.id = *id;
    if (verb == "click" || verb == "menu") {
        if (!rest.empty()) return std::nullopt;
        a.kind = verb == "click" ? Kind::Click : Kind::Menu;
        return a;
    }
    if (verb == "text") {
        a.kind = Kind::Text;
        std::string text = Utf8ToCp1252(rest);
        for (size_t i = 0; i < text.size(); ++i) {
            // A backslash followed by n becomes one line feed and the n is skipped; a backslash
            // before anything else stays as it is.
            bool lineBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
            a.text += lineBreak ? '\n' : text[i];
            i += lineBreak;
        }
        return a;
    }
    std::optional<int32_t> value;
    if (verb == "select")
        a.kind = Kind::Select, value = Number(Word(rest), -1, INT32_MAX);
    else if (verb == "check")
        a.kind = Kind::Check, value = Number(Word(rest), 0, 1);
    else if (verb == "slider")
        a.kind = Kind::Slider, value = Number(Word(rest), INT32_MIN, INT32_MAX);
    if (!value || !rest.empty()) return std::nullopt;
    a.value = *value;
    return a;
}

}  // namespace

std::vector<WindowAction> ParseWindowScript(std::string_view text) {
    if (text.size() > kMaxWindowScriptBytes) text = text.substr(0, kMaxWindowScriptBytes);
    std::vector<WindowAction> actions;
    LineReader lines(text);
    // The limit counts accepted actions, so skipped lines do not use it up.
    while (!lines.AtEnd() && actions.size() < kMaxWindowActions) {
        std::string_view line = lines.Next();
        if (line.empty() || line.size() > kMaxWindowScriptLine) continue;
        if (auto a = ParseLine(line)) actions.push_back(std::move(*a));
    }
    return actions;
}

}  // namespace rt::win
