#include "installer/app/copy_archive.h"

#include <optional>

#include "installer/app/controls.h"
#include "installer/archive/archive_copy.h"
#include "installer/archive/archive_reader.h"
#include "runtime/core/files.h"
#include "runtime/core/message_box.h"
#include "runtime/core/paths.h"
#include "runtime/core/program_end.h"
#include "runtime/core/text1252.h"
#include "runtime/windows/windows.h"

namespace installer {
namespace {

namespace win = rt::win;

// Its fixed name: a renamed installer finds no archive.
constexpr std::string_view kOwnFile = "ZORVAK Installation";

bool ReallyCancel() {
    return rt::ShowMessageBox(
               "ACHTUNG",
               "Wenn sie jetzt abbrechen, ist die Installation nicht\nabgeschlossen und sie k\xF6nnne "
               "ZORVAK nicht starten!\n\nWirklich abbrechen ?",
               rt::BoxButtons::YesNo) == rt::BoxResult::Yes;
}

// One window event between entries: the close box and "Abbrechen" ask first.
bool GoOn() {
    std::optional<win::Event> e = win::PollEvent();
    if (!e) return true;
    // A yes to the close box ends the process inside this call and a no goes on copying; a yes to
    // "Abbrechen" merely stops the copy, and the wizard stays open.
    if (e->kind == win::Event::Kind::Close && ReallyCancel()) EndInstaller();
    if (e->kind == win::Event::Kind::Gadget && e->id == ids::kBack) return !ReallyCancel();
    return true;
}

// Turns "ZORVAK\DATEN" into "ZORVAK/DATEN" for the status line.
std::string Shown(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

}  // namespace

void ShowNotWritten(std::string_view path) {
    rt::ShowMessageBox("FEHLER", std::string(path) +
                                     "\nkonnte nicht geschrieben werden,\nZORVAK ist nicht vollst\xE4ndig "
                                     "installiert!");
}

void EndInstaller() {
    win::StopWindows();
    rt::EndProcess(0);
}

CopyResult CopyArchive(const std::string& target) {
    if (target.empty()) return CopyResult::Failed;
    // The program file is read whole: the archive needs no more memory than the copy buffer would.
    std::optional<std::string> file = rt::ReadWholeFile(kOwnFile);
    std::optional<ArchiveIndex> index = file ? ReadArchiveIndex(*file) : std::nullopt;
    if (!index) {
        rt::ShowMessageBox("FEHLER",
                           "Die Installationsdatei ist besch\xE4"
                           "digt oder fehlt,\nZORVAK kann nicht installiert "
                           "werden!");
        return CopyResult::Failed;
    }
    std::string failed;
    const CopyOutcome outcome = CopyEntries(
        *file, *index, rt::Cp1252ToUtf8(target),
        [](int32_t progress, const ArchiveEntry* e) {
            win::SetState(ids::kProgress, progress);
            if (e && !e->Folder) win::SetText(ids::kStatus, Shown(e->Path));
            return GoOn();
        },
        &failed);
    if (outcome == CopyOutcome::Cancelled) return CopyResult::Cancelled;
    if (outcome == CopyOutcome::WriteFailed) {
        ShowNotWritten(rt::Utf8ToCp1252(failed));
        return CopyResult::Failed;
    }
    return CopyResult::Done;
}

}  // namespace installer
