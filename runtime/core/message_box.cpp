#include "runtime/core/message_box.h"

#include <cstdio>
#include <optional>

#include "runtime/core/harness.h"
#include "runtime/core/text1252.h"

namespace rt {
namespace {

// Null until SetMessageBoxBackend() is called; while it is null, boxes take the scripted path even
// outside headless runs.
MessageBoxBackend backend = nullptr;

BoxResult DefaultButton(BoxButtons buttons) {
    return buttons == BoxButtons::YesNo || buttons == BoxButtons::YesNoCancel ? BoxResult::Yes
                                                                              : BoxResult::Ok;
}

bool Offers(BoxButtons buttons, BoxResult r) {
    switch (buttons) {
        case BoxButtons::Ok:
            return r == BoxResult::Ok;
        case BoxButtons::OkCancel:
            return r == BoxResult::Ok || r == BoxResult::Cancel;
        case BoxButtons::YesNo:
            return r == BoxResult::Yes || r == BoxResult::No;
        case BoxButtons::YesNoCancel:
            return r == BoxResult::Yes || r == BoxResult::No || r == BoxResult::Cancel;
    }
    return false;
}

// Matches whole lower-case words only. Other lines of the answers file, such as "path P", give
// nothing.
std::optional<BoxResult> Parse(std::string_view answer) {
    if (answer == "ok") return BoxResult::Ok;
    if (answer == "yes") return BoxResult::Yes;
    if (answer == "no") return BoxResult::No;
    if (answer == "cancel") return BoxResult::Cancel;
    return std::nullopt;
}

}  // namespace

void SetMessageBoxBackend(MessageBoxBackend b) {
    backend = b;
}

BoxResult ShowMessageBox(std::string_view title, std::string_view text, BoxButtons buttons) {
    // Traced whether it is shown or answered, before it waits for the user.
    harness::Trace({"msgbox", title, text});
    if (harness::Get().headless || !backend) {
        if (!harness::Get().headless)
            std::fprintf(stderr, "%s: %s\n", Cp1252ToUtf8(title).c_str(), Cp1252ToUtf8(text).c_str());
        // Answers are taken in order; one that the box does not offer gives its default button.
        if (auto answer = harness::NextAnswer()) {
            if (auto r = Parse(*answer); r && Offers(buttons, *r)) return *r;
        }
        return DefaultButton(buttons);
    }
    return backend(title, text, buttons);
}

}  // namespace rt
