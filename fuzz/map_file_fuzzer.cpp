// Map files ".karte" as the editor and the game read them: the reader, the writer's round trip and the
// checks of "Speichern" on whatever was read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "mapfile/map_checks.h"
#include "mapfile/map_file.h"

namespace {

bool HoldsLineEnd(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void CheckText(const std::vector<std::string>& lines) {
    fuzz::Check(lines.size() <= mapfile::kMaxTextLines, "text blocks keep their limit");
    for (const std::string& line : lines) fuzz::Check(!HoldsLineEnd(line), "a text line holds no line end");
}

void CheckShape(const mapfile::MapFile& m) {
    fuzz::Check(m.Width >= mapfile::kMinSize && m.Width <= mapfile::kMaxSize &&
                    m.Height >= mapfile::kMinSize && m.Height <= mapfile::kMaxSize,
                "sizes lie within 40..160");
    fuzz::Check(m.Ground.size() == static_cast<size_t>(m.Width) * static_cast<size_t>(m.Height),
                "one ground byte per vertex");
    fuzz::Check(m.Objects.size() <= mapfile::kMaxObjectLines, "the object block keeps its limit");
    for (const mapfile::MapObjectLine& o : m.Objects)
        for (const std::string* field : {&o.ItemId, &o.X, &o.Y, &o.Player, &o.Delay})
            fuzz::Check(field->size() <= mapfile::kFieldWidth && !HoldsLineEnd(*field) &&
                            (field->empty() || field->front() != ' '),
                        "object fields are five columns without their blanks on the left");
    CheckText(m.TaskText);
    CheckText(m.BackgroundText);
    CheckText(m.Script);
    // Every vertex and a ring around the map.
    for (int32_t x = -1; x <= m.Width; ++x)
        for (int32_t y = -1; y <= m.Height; ++y) {
            const int32_t code = mapfile::GroundCode(m, x, y);
            const bool inside = x >= 0 && y >= 0 && x < m.Width && y < m.Height;
            fuzz::Check(
                inside ? code ==
                             static_cast<unsigned char>(m.Ground[static_cast<size_t>(x * m.Height + y)]) - '0'
                       : code == 0,
                "ground codes at x * H + y, 0 outside");
        }
}

// The report holds each known line at most once, in code order, and 001 when no game type was chosen.
void CheckReport(const mapfile::MapFile& m, bool gameTypeChosen) {
    static const char* const kLines[] = {
        "FEHLER 001 : Bitte w\xE4hlen sie ein Spieltyp aus (Sofortkampf/Mission)!\n",
        "FEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).\n",
        "FEHLER 003 : Mindestens ein Spieler hat kein Startpunkt!\n",
        "FEHLER 011 : Es darf kein Spicegebiet direkt am Kartenrand liegen.\n",
        "FEHLER 012 : Spice darf nur im Snad liegen.\n",
        ("FEHLER 013 : Es d\xFCrfen an keinem Punkt der Karte, drei verschiedene Bodentypen auf ein ander "
         "treffen.\n"),
    };
    const std::string report = mapfile::CheckMap(m, gameTypeChosen);
    fuzz::Check(report.starts_with(kLines[0]) != gameTypeChosen, "001 exactly when no game type was chosen");
    std::string_view rest = report;
    size_t next = 0;
    while (!rest.empty()) {
        while (next < std::size(kLines) && !rest.starts_with(kLines[next])) ++next;
        fuzz::Check(next < std::size(kLines), "report lines are known, once each, in code order");
        rest.remove_prefix(std::string_view(kLines[next]).size());
        ++next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<mapfile::ReadResult> read = mapfile::ParseMap(bytes);
    fuzz::Check(read.has_value() == (size <= mapfile::kMaxFileBytes),
                "only files beyond the limit are refused");
    if (!read) return 0;
    const mapfile::MapFile& map = read->Map;
    CheckShape(map);
    // The checks run once per input (they are the slowest part): the game type comes from the length.
    CheckReport(map, size % 2 == 1);

    // Whatever the writer takes reads back complete, and writing that again gives the same bytes.
    const std::optional<std::string> written = mapfile::EncodeMap(map);
    if (!written) return 0;
    const std::optional<mapfile::ReadResult> back = mapfile::ParseMap(*written);
    fuzz::Check(back && back->Complete, "a written map reads back complete");
    fuzz::Check(mapfile::EncodeMap(back->Map) == written, "writing is a fixed point");
    // A complete file is one the writer lays out so: it is read back into the same map.
    if (read->Complete) fuzz::Check(back->Map == map, "a complete map survives the round trip");
    return 0;
}
