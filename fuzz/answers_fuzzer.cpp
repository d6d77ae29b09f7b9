// The answers file of headless runs (ZORVAK_ANSWERS) and the message boxes that take its lines.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/temp_input.h"
#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"

namespace {

bool Offers(rt::BoxButtons buttons, rt::BoxResult r) {
    switch (buttons) {
        case rt::BoxButtons::Ok:
            return r == rt::BoxResult::Ok;
        case rt::BoxButtons::OkCancel:
            return r == rt::BoxResult::Ok || r == rt::BoxResult::Cancel;
        case rt::BoxButtons::YesNo:
            return r == rt::BoxResult::Yes || r == rt::BoxResult::No;
        case rt::BoxButtons::YesNoCancel:
            return r != rt::BoxResult::Ok;
    }
    return false;
}

rt::harness::Settings HeadlessWithAnswers(const std::string& path) {
    rt::harness::Settings s;
    s.headless = true;
    s.answersFile = path;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteTempInput(data, size);

    // Each answer is one non-empty line without its trailing blanks.
    rt::harness::SetForTests(HeadlessWithAnswers(path));
    size_t count = 0;
    while (std::optional<std::string> answer = rt::harness::NextAnswer()) {
        fuzz::Check(!answer->empty() && answer->back() != ' ' && answer->back() != '\r', "answer trimmed");
        fuzz::Check(answer->find('\n') == std::string::npos, "one answer a line");
        fuzz::Check(++count <= size, "no more answers than bytes");
    }

    // The same answers taken by boxes of every kind: each box returns a button it has.
    rt::harness::SetForTests(HeadlessWithAnswers(path));
    constexpr rt::BoxButtons kKinds[] = {rt::BoxButtons::Ok, rt::BoxButtons::OkCancel, rt::BoxButtons::YesNo,
                                         rt::BoxButtons::YesNoCancel};
    for (size_t i = 0; i <= count; ++i) {
        const rt::BoxButtons kind = kKinds[i % 4];
        fuzz::Check(Offers(kind, rt::ShowMessageBox("Frage", "Weiter?", kind)),
                    "box answers with its button");
    }
    fuzz::Check(!rt::harness::NextAnswer(), "every answer taken once");
    return 0;
}
