/*
 * Resolves the program path and registers the font with Qt, which returns -1 on failure.
 */
#include "runtime/windows/font_file.h"

#include <QFontDatabase>
#include <QString>

#include "runtime/core/paths.h"

namespace rt::win {

bool RegisterFontFile(std::string_view path) {
    return QFontDatabase::addApplicationFont(QString::fromStdString(ResolvePath(path))) >= 0;
}

}  // namespace rt::win
