// The credits line that the menu ticker scrolls along the bottom edge (Windows-1252).
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view kCreditsLine =
    "*******   Z O R V A K   *******   GAME-V 1.75 (20.02.2007)   *   KI-V 0.10 (09.06.2006)   "
    "*   Programmierer: Jorin Haselbeck   *   Grafik: Mareike Dornbusch, Jorin Haselbeck   "
    "*   Effekte: Tammo Viehweg   *   Sound: Lenja Kranichfeld   "
    "*   Sprache: Falko Ostermeier, Mareike Dornbusch   "
    "*   Tester: S\xF6nke W\xFC"
    "bbel, Ilka Brandhorst, Tammo Viehweg   *******";

}  // namespace shell
