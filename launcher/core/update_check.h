// The update check: the newest version from the version text on the web server, compared with the
// launcher's own, and the offer to open the newest installer's download.
#pragma once

#include <string>
#include <string_view>

namespace launcher {

inline constexpr std::string_view kOwnVersion = "1.67";

// The first line of a version text, exactly as it stands (blanks kept); the rest is ignored.
std::string VersionLine(std::string_view versionText);

// Downloads the version text into memory and tells the user: the "Error" box when the download fails,
// "no update" when the first line is the own version, else the Yes/No offer, whose Yes opens the
// installer's download in the web browser. Nothing downloaded is run or kept.
void CheckForUpdate();

}  // namespace launcher
