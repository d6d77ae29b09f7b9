#include "installer/app/wizard.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <QImage>

#include "installer/app/controls.h"
#include "installer/app/copy_archive.h"
#include "installer/app/side_picture.h"
#include "installer/archive/target_folder.h"
#include "runtime/core/message_box.h"
#include "runtime/core/process.h"
#include "runtime/core/text1252.h"
#include "runtime/windows/file_dialog.h"
#include "runtime/windows/font_file.h"
#include "runtime/windows/windows.h"

namespace installer {
namespace {

namespace win = rt::win;
using win::GadgetKind;

// A page's caption and button texts. Handle also tests back for nullptr, which keeps a page
// without that button from stepping back.
struct PageLook {
    const char* caption;
    const char* back;  // nullptr: hidden
    const char* next;
};

// Indexed by Page - 1, so the order here is the order of the pages. The literals are split after
// \xFC because the "c" that follows would otherwise be read as another hex digit.
constexpr PageLook kPages[] = {
    {" Vorwort ", nullptr, "Weiter"},
    {" Systemvoraussetzungen ",
     "Zur\xFC"
     "ck",
     "Weiter"},
    {" Installationsort ",
     "Zur\xFC"
     "ck",
     "Weiter"},
    {" Installation ",
     "Zur\xFC"
     "ck",
     "Start"},
    {" Installationsbericht ", nullptr, "Fertig"},
};

// Below the target folder.
constexpr std::string_view kLocationFile = "ZORVAK/DATEN/Installationsort.ini";

constexpr std::string_view kWelcome =
    "Willkommen im Installationsprogramm\nvon ZORVAK\n\nBefolgen sie bitte die folgenden Anweisungen\nund "
    "beachten sie die Hinweise zur Installation.\n\nDieses Installationsprogramm schreib keine Daten "
    "au\xDF"
    "erhalb des sp\xE4ter gew\xE4hlten Ordners.\n\nKlicken sie auf Weiter um mit der Installation\nvon "
    "ZORVAK "
    "zu beginnen.";
constexpr std::string_view kRequirements =
    "Windows  :  98/ME/2000/XP\nProcessor  :  1,5 GHz\nArbeitsspeicher  :  256 MB RAM\nFestplatte  :  50 "
    "MB\nGrafikkarte  :  3D-Karte mit 64 MB + DirectX 7.0";

// The window repaints when the next event is taken, so no events are taken here: a scripted action waits
// for the page loop.
void SetWizardControl(int32_t id, bool hide, bool disable, std::string_view text) {
    win::SetText(id, text);
    win::Show(id, !hide);
    win::Enable(id, !disable);
}

// Hides and empties all the page controls before showing those of the current page, so nothing of
// the page before remains.
void EnterPage(const Wizard& w) {
    const PageLook& look = kPages[w.Page - 1];
    SetWizardControl(ids::kBack, look.back == nullptr, false, look.back ? look.back : "");
    // Page 2 holds "Weiter" back until the box is ticked. The state is read from the control, so a
    // box still ticked on the way back from page 3 leaves the button enabled.
    SetWizardControl(ids::kNext, false, w.Page == 2 && win::State(ids::kConfirm) == 0, look.next);
    win::SetText(ids::kFrame, look.caption);
    for (int32_t id = ids::kText; id <= ids::kProgress; ++id) SetWizardControl(id, true, false, "");
    switch (w.Page) {
        case 1:
            SetWizardControl(ids::kText, false, false, kWelcome);
            break;
        case 2:
            SetWizardControl(ids::kText, false, false, kRequirements);
            SetWizardControl(ids::kConfirm, false, false, "Ja, mein Computer hat die Mindestanforderungen");
            break;
        case 3:
            SetWizardControl(ids::kText, false, false,
                             "Bitte geben sie den Installationsort\nf\xFCr den Ordner ZORVAK an:");
            SetWizardControl(ids::kFolderField, false, false, w.Target);
            SetWizardControl(ids::kBrowse, false, false, "Durchsuchen");
            break;
        case 4:
            SetWizardControl(ids::kText, false, false,
                             "Bitte klicken sie auf Start\num die Installation zu starten.");
            SetWizardControl(ids::kStatus, false, false, w.Target);
            SetWizardControl(ids::kProgress, false, false, "");
            break;
        default:
            SetWizardControl(ids::kText, false, false, "ZORVAK wurde erfolgreich installiert.");
            break;
    }
}

// Whether a new file can be made in the folder; the probe never stays.
bool FolderTakesFiles(const std::string& target) {
    return TargetFolder(rt::Cp1252ToUtf8(target)).TakesNewFile("Ordner_Test");
}

// A relative folder lies below the folder the installer was started in. The location file must name it
// whole: the launcher and the editor put it in front of their own paths. Kept relative when the installer's
// folder is gone.
std::string Absolute(const std::string& folder) {
    if (folder.starts_with('/')) return folder;
    std::error_code failed;
    const std::string here = std::filesystem::current_path(failed).string();
    if (failed || !here.starts_with('/')) return folder;
    return rt::Utf8ToCp1252(here) + (here.ends_with('/') ? "" : "/") + folder;
}

bool WriteInstallLocation(const std::string& target) {
    return TargetFolder(rt::Cp1252ToUtf8(target))
        .WriteFile(rt::Cp1252ToUtf8(kLocationFile), InstallLocationFile(InstallFolderOf(target)));
}

// The page after an event on the page, or the page itself.
int32_t Handle(Wizard& w, const win::Event& e) {
    if (e.kind == win::Event::Kind::Close) EndInstaller();
    if (e.kind != win::Event::Kind::Gadget) return w.Page;
    const bool back = e.id == ids::kBack && kPages[w.Page - 1].back != nullptr && win::Enabled(ids::kBack);
    const bool next = e.id == ids::kNext && win::Enabled(ids::kNext);
    if (back) return w.Page - 1;
    switch (w.Page) {
        case 2:
            if (e.id == ids::kConfirm) win::Enable(ids::kNext, win::State(ids::kConfirm) != 0);
            if (next) return 3;
            break;
        case 3:
            if (e.id == ids::kFolderField) w.Target = win::Text(ids::kFolderField);
            if (e.id == ids::kBrowse) {
                std::string chosen = win::FileDialog(win::DialogKind::Folder, "Installationsort", "/", "");
                if (!chosen.empty()) {
                    w.Target = chosen;
                    win::SetText(ids::kFolderField, w.Target);
                }
            }
            if (next) {
                if (w.Target.empty() || w.Target.back() != '/') w.Target += '/';
                w.Target = Absolute(w.Target);
                if (w.Target.starts_with('/') && FolderTakesFiles(w.Target)) return 4;
                rt::ShowMessageBox("FEHLER",
                                   "Der angegebene Ordner exestiert nicht, bitte anderen Ort w\xE4hlen!");
            }
            break;
        case 4:
            if (next) {
                SetWizardControl(ids::kBack, false, false, "Abbrechen");
                SetWizardControl(ids::kNext, false, true, "");
                CopyResult r = CopyArchive(w.Target);
                if (r == CopyResult::Cancelled) return 3;
                if (r == CopyResult::Done && !WriteInstallLocation(w.Target)) {
                    ShowNotWritten(w.Target + std::string(kLocationFile));
                    r = CopyResult::Failed;
                }
                if (r == CopyResult::Failed) {
                    EnterPage(w);
                    return 4;
                }
                win::RegisterFontFile(InstallFolderOf(w.Target) + "DATEN/TXT/Omiczp__.ttf");
                return 5;
            }
            break;
        case 5:
            if (next) {
                rt::StartProgram(InstallFolderOf(w.Target) + "Launch.exe", {}, false, false);
                EndInstaller();
            }
            break;
        default:
            if (next) return w.Page + 1;
            break;
    }
    return w.Page;
}

// Gives the first target in the form the folder page uses: Windows-1252 with a closing '/'. An
// unset or empty HOME gives "/".
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    std::string folder = home && *home ? rt::Utf8ToCp1252(home) : "/";
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

// "/home/a/" gives "/home/a/ZORVAK/". The name must agree with kTopFolder, with which the
// archive's paths begin.
std::string InstallFolderOf(const std::string& target) {
    return target + "ZORVAK/";
}

std::string InstallLocationFile(const std::string& installFolder) {
    return installFolder + "\r\n";
}

Wizard StartWizard() {
    win::StartWindows();
    win::OpenWindow("ZORVAK - Installation", 500, 280);
    win::PlaceWindowByCentre(250, 150);
    win::GadgetStyle style;
    style.font = "Arial Fett";
    win::AddGadget(GadgetKind::Canvas, ids::kPicture, {10, 10, 128, 256}, "", style);
    // The canvas must have been added before its image can be drawn on.
    DrawSidePicture(win::CanvasImage(ids::kPicture));
    win::AddGadget(GadgetKind::Group, ids::kFrame, {155, 10, 335, 230}, "", style);
    win::AddGadget(GadgetKind::Button, ids::kBack, {155, 250, 90, 20}, "", style);
    win::AddGadget(GadgetKind::Button, ids::kNext, {400, 250, 90, 20}, "", style);
    win::GadgetStyle text = style;
    text.align = win::Align::TopLeft;
    win::AddGadget(GadgetKind::Label, ids::kText, {170, 40, 300, 190}, "", text);
    win::AddGadget(GadgetKind::Check, ids::kConfirm, {170, 205, 300, 20}, "", style);
    // Controls of different pages overlap, as this field and the progress bar do at y 200;
    // EnterPage shows one page's set at a time.
    win::AddGadget(GadgetKind::TextField, ids::kFolderField, {170, 200, 190, 20}, "", style);
    win::AddGadget(GadgetKind::Button, ids::kBrowse, {370, 200, 100, 20}, "", style);
    win::AddGadget(GadgetKind::Label, ids::kStatus, {170, 140, 300, 40}, "", text);
    win::AddGadget(GadgetKind::Progress, ids::kProgress, {170, 200, 300, 20}, "", style);
    // The same scale as the progress from CopyEntries: an entry starting halfway through the file
    // gives 150.
    win::SetRange(ids::kProgress, 0, 300);
    win::ShowWindow();
    return Wizard{HomeFolder(), 1};
}

// Sets the controls up once per page, then takes events until Handle answers with another page.
void RunWizard(Wizard& w) {
    for (;;) {
        EnterPage(w);
        int32_t next = w.Page;
        while (next == w.Page) next = Handle(w, win::WaitEvent());
        w.Page = next;
    }
}

}  // namespace installer
