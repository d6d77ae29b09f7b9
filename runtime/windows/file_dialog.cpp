/*
 * Asks for a path either through Qt's dialogs or, in headless runs, from the harness's prepared
 * answers. Callers speak Windows-1252, so titles and filters are converted on the way into Qt and
 * the chosen path on the way back.
 */
#include "runtime/windows/file_dialog.h"

#include <QFileDialog>
#include <QString>

#include "runtime/core/harness.h"
#include "runtime/core/paths.h"
#include "runtime/core/text1252.h"

namespace rt::win {
namespace {

const char* KindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Open:
            return "open";
        case DialogKind::Save:
            return "save";
        case DialogKind::Folder:
            return "folder";
    }
    return "open";
}

QString Qt(std::string_view text1252) {
    return QString::fromStdString(Cp1252ToUtf8(text1252));
}

// "Name | *.ext" as Qt writes a filter: "Name (*.ext)".
QString QtFilter(std::string_view filter) {
    // "x | *.karte" becomes "x (*.karte)"; text without a bar is passed on whole.
    size_t bar = filter.find('|');
    if (bar == filter.npos) return Qt(filter);
    return Qt(filter.substr(0, bar)).trimmed() + " (" + Qt(filter.substr(bar + 1)).trimmed() + ")";
}

}  // namespace

std::string FileDialog(DialogKind kind, std::string_view title, std::string_view start,
                       std::string_view filter) {
    if (harness::Get().headless) {
        harness::Trace({"dialog", KindName(kind), title});
        std::optional<std::string> answer = harness::NextAnswer();
        // The 5 is the length of "path ". Any other answer, or none left, counts as cancelling.
        if (answer && answer->starts_with("path ")) return answer->substr(5);
        return {};
    }
    // The start's folder on disk; a pattern in its last component only names the filter.
    std::string startPath(start);
    // "DATEN\KARTEN\*.karte" starts in "DATEN\KARTEN", while a bare "*.karte" has no folder part
    // and starts in ".".
    size_t slash = startPath.find_last_of("\\/");
    // "/" names the root, not the program folder.
    std::string folder = slash == startPath.npos ? "" : startPath.substr(0, slash == 0 ? 1 : slash);
    QString dir = QString::fromStdString(ResolvePath(folder.empty() ? "." : folder));
    QString chosen;
    if (kind == DialogKind::Open)
        chosen = QFileDialog::getOpenFileName(nullptr, Qt(title), dir, QtFilter(filter));
    else if (kind == DialogKind::Save)
        chosen = QFileDialog::getSaveFileName(nullptr, Qt(title), dir, QtFilter(filter));
    else
        chosen = QFileDialog::getExistingDirectory(nullptr, Qt(title), dir);
    return Utf8ToCp1252(chosen.toStdString());
}

}  // namespace rt::win
