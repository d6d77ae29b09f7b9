// Paths as the programs write them ("BMP\O\0.bmp") and where they lie on disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The folder of the running program file, with a trailing '/'.
const std::string& ProgramFolder();
void SetProgramFolderForTests(std::string folder);

// A program path (Windows-1252, '\' or '/' separators, relative to ProgramFolder unless absolute) as a path
// on disk (UTF-8). Where no file has the exact name, each component is matched ignoring case (Windows-1252
// letters; of several matches the smallest name byte by byte); a component that matches nothing is kept as
// written, so the result also names files that are about to be created.
std::string ResolvePath(std::string_view path);

enum class ListKind { Files, Folders };
// Names (Windows-1252) of the regular files or of the folders in a folder whose names match a pattern with
// '*' and '?' (ignoring case), sorted by name ignoring case.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view pattern = "*",
                                    ListKind kind = ListKind::Files);

// A file name taken from outside input (a typed save name, a peer's text) is only used when it is a plain
// name: not empty, no separators, no "..", no control characters.
bool IsPlainFileName(std::string_view name);

// Line 1 of "Installationsort.ini" in the program folder: the installation folder, ending in a separator.
// The file is created empty when it is missing, and the folder is then empty.
std::string ReadInstallFolder();

}  // namespace rt
