// Text inside the programs is Windows-1252 bytes in std::string; UTF-8 only at the edges
// (fonts, Qt widgets, file names on disk, the trace).
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::string Cp1252ToUtf8(std::string_view text);
// Characters without a Windows-1252 form become '?'; malformed UTF-8 bytes are taken as Latin-1.
std::string Utf8ToCp1252(std::string_view text);

// Letter case of Windows-1252 text: A-Z and the Latin-1 capitals fold to their small letters.
char LowerCp1252(char c);
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace rt
