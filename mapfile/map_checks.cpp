#include "mapfile/map_checks.h"

#include <array>

namespace mapfile {
namespace {

constexpr int32_t kSpice = 5;
constexpr int32_t kSand = 2;

// Players 1 to 4: 0 no object, 1 objects but no start point, 2 a start point.
std::array<int, 5> PlayerFlags(const MapFile& map, bool& fewPlayers) {
    std::array<int, 5> flags{};
    auto player = [](const MapObjectLine& o) {
        return o.Player.size() == 1 && o.Player[0] >= '1' && o.Player[0] <= '4' ? o.Player[0] - '0' : 0;
    };
    for (const MapObjectLine& o : map.Objects)
        if (int p = player(o)) flags[p] = 1;
    int withObjects = 0;
    for (int p = 1; p <= 4; ++p) withObjects += flags[p] != 0;
    fewPlayers = withObjects < 2;
    for (const MapObjectLine& o : map.Objects)
        if (int p = player(o); p && o.ItemId == "900") flags[p] = 2;
    return flags;
}

bool SpiceOnBorder(const MapFile& m) {
    for (int32_t x = 0; x < m.Width; ++x)
        if (GroundCode(m, x, 0) == kSpice || GroundCode(m, x, m.Height - 1) == kSpice) return true;
    for (int32_t y = 0; y < m.Height; ++y)
        if (GroundCode(m, 0, y) == kSpice || GroundCode(m, m.Width - 1, y) == kSpice) return true;
    return false;
}

bool SpiceOutsideSand(const MapFile& m) {
    for (int32_t x = 1; x < m.Width - 1; ++x)
        for (int32_t y = 1; y < m.Height - 1; ++y) {
            if (GroundCode(m, x, y) != kSpice) continue;
            for (int32_t dx = -1; dx <= 1; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    int32_t c = GroundCode(m, x + dx, y + dy);
                    if (c != kSand && c != kSpice) return true;
                }
        }
    return false;
}

// Fewer than two equal pairs among a square's six corner pairs: three or four kinds meet there.
bool ThreeKindsMeet(const MapFile& m) {
    for (int32_t x = 0; x < m.Width - 1; ++x)
        for (int32_t y = 0; y < m.Height - 1; ++y) {
            int32_t a = GroundCode(m, x, y), b = GroundCode(m, x + 1, y), c = GroundCode(m, x, y + 1),
                    d = GroundCode(m, x + 1, y + 1);
            int equal = (a == b) + (a == d) + (a == c) + (d == b) + (b == c) + (d == c);
            if (equal < 2) return true;
        }
    return false;
}

}  // namespace

std::string CheckMap(const MapFile& map, bool gameTypeChosen) {
    std::string report;
    auto add = [&](const char* line) {
        report += line;
        report += '\n';
    };
    if (!gameTypeChosen) add("FEHLER 001 : Bitte w\xE4hlen sie ein Spieltyp aus (Sofortkampf/Mission)!");
    bool fewPlayers = false;
    std::array<int, 5> flags = PlayerFlags(map, fewPlayers);
    if (fewPlayers) add("FEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).");
    for (int p = 1; p <= 4; ++p)
        if (flags[p] == 1) {
            add("FEHLER 003 : Mindestens ein Spieler hat kein Startpunkt!");
            break;
        }
    if (SpiceOnBorder(map)) add("FEHLER 011 : Es darf kein Spicegebiet direkt am Kartenrand liegen.");
    if (SpiceOutsideSand(map)) add("FEHLER 012 : Spice darf nur im Snad liegen.");
    if (ThreeKindsMeet(map))
        add("FEHLER 013 : Es d\xFCrfen an keinem Punkt der Karte, drei verschiedene Bodentypen auf ein ander "
            "treffen.");
    return report;
}

}  // namespace mapfile
