#include "game/shell/startup/picture_generators.h"

#include <optional>
#include <string>

#include "runtime/core/files.h"
#include "runtime/core/message_box.h"
#include "runtime/core/paths.h"
#include "runtime/core/process.h"

namespace shell {
namespace {

constexpr const char* kNotice =
    "Da sie zum ersten mal des Programm starten,\n"
    "m\xFCssen zuerst einige Grafiken erstellt werden.\n"
    "Dieser Vorgang kann 1-2 min dauern.\n"
    "Der Bildschirm wird dabei Schwarz bleiben,\n"
    "bitte den Vorgang nicht unterbrechen.";

constexpr const char* kGenerators[] = {"DATEN\\BMP\\B\\Kornmaler.exe", "DATEN\\BMP\\O\\Schattwerk.exe"};

}  // namespace

void RunPictureGenerators(game::Game& game) {
    rt::ShowMessageBox("HINWEIS", kNotice, rt::BoxButtons::Ok);
    game.Program.InstallFolder = rt::ReadInstallFolder();
    for (const char* generator : kGenerators)
        rt::StartProgram(game.Program.InstallFolder + generator, {}, /*wait=*/true, /*hidden=*/true);
    game.Settings.Texturen_machen = 0;
}

}  // namespace shell
