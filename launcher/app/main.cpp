// The launcher: the animated start window that starts the game, checks for an update and opens the help
// and forum pages. Its picture is built into the program.
#include <QImage>

#include "launcher/app/launcher_program.h"
#include "runtime/windows/windows.h"

int main() {
    rt::win::StartWindows();
    launcher::RunLauncher(QImage(":/launcher.bmp").convertToFormat(QImage::Format_RGB32));
}
