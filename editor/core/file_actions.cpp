#include "editor/core/file_actions.h"

#include <optional>
#include <span>

#include "editor/core/map_io.h"
#include "editor/core/map_view_state.h"
#include "mapfile/map_checks.h"
#include "runtime/core/files.h"
#include "runtime/core/image.h"
#include "runtime/core/message_box.h"
#include "runtime/windows/file_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kOpenTitle =
    "\xD6"
    "ffnen ...";
constexpr std::string_view kExtension = ".karte";
// No picture that imports into a map of at most 160 x 160 comes near this.
constexpr uint64_t kMaxPictureBytes = 64u * 1024 * 1024;
constexpr std::string_view kErrorTitle = "FEHLER";

// Puts nothing between the parts, so an install folder passed in has to end with its own
// separator.
std::string Concat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

// A chosen map file that could not be read whole or written; the editor keeps the map it has.
void ReportFile(std::string_view path, std::string_view failed) {
    rt::ShowMessageBox(kErrorTitle, Concat(Concat(Concat("Datei \"", path), "\" konnte nicht "), failed));
}

}  // namespace

bool OpenMap(EditorMap& map, std::string_view installFolder, const TypeList& types) {
    std::string path = rt::win::FileDialog(rt::win::DialogKind::Open, kOpenTitle,
                                           Concat(installFolder, "DATEN\\KARTEN\\*.karte"),
                                           "Sofortkampf oder Mission | *.karte");
    // A file that is not there cannot be opened: that changes nothing, without a word.
    if (path.empty() || !rt::FileExists(path)) return false;
    std::optional<mapfile::ReadResult> read = mapfile::ReadMap(path);
    if (!read || !read->Whole) {
        ReportFile(path, "geladen werden!");
        return false;
    }
    LoadMap(map, read->Map, path, types);
    return true;
}

bool ImportPictureFile(EditorMap& map, std::string_view installFolder) {
    std::string path = rt::win::FileDialog(rt::win::DialogKind::Open, kOpenTitle,
                                           Concat(installFolder, "DATEN\\KARTEN\\*.bmp"), "*.bmp");
    if (path.empty()) return false;
    std::optional<rt::Image> picture = rt::ReadBmpFile(path, kMaxPictureBytes);
    if (!picture) return false;
    // Replaces size and ground only; object rows, their marks and the texts stay.
    ImportPicture(map, *picture);
    return true;
}

SaveOutcome SaveMap(const EditorMap& map, std::string_view installFolder) {
    mapfile::MapFile file = ToMapFile(map);
    std::string report = mapfile::CheckMap(file, map.Sofortkampf || map.Mission);
    if (!report.empty()) {
        rt::ShowMessageBox("Bericht", report, rt::BoxButtons::Ok);
        return SaveOutcome::Reported;
    }
    std::string path = map.Sofortkampf
                           ? rt::win::FileDialog(rt::win::DialogKind::Save, "Speichern ...",
                                                 Concat(installFolder, "DATEN\\KARTEN\\Sofortkampf\\*.karte"),
                                                 "Sofortkampf | *.karte")
                           : rt::win::FileDialog(rt::win::DialogKind::Save, "Speichern ...",
                                                 Concat(installFolder, "DATEN\\KARTEN\\Mission\\*.karte"),
                                                 "Mission | *.karte");
    if (!path.ends_with(kExtension)) path += kExtension;
    if (path.size() <= kExtension.size()) return SaveOutcome::Cancelled;
    if (!mapfile::WriteMap(path, file)) {
        ReportFile(path, "gespeichert werden!");
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Written;
}

}  // namespace editor
