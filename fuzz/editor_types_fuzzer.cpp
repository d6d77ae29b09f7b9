// The editor's type list from "TXT\Einheiten.info" and "TXT\Gebaeude.info", and the choice a row makes in it.
//
// Input: "Einheiten.info" led by its length as two bytes, low byte first (cut where the input ends);
// "Gebaeude.info" is the rest.
#include <cstdint>
#include <string_view>

#include "editor/core/type_list.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view units;
    if (rest.size() >= 2) {
        const size_t length = static_cast<uint8_t>(rest[0]) | size_t{static_cast<uint8_t>(rest[1])} << 8;
        rest.remove_prefix(2);
        units = rest.substr(0, length);
        rest.remove_prefix(units.size());
    }
    const editor::TypeList list = editor::BuildTypeList(units, rest);
    fuzz::Check(!list.Entries.empty() && list.Entries.size() <= editor::kMaxTypeEntries,
                "at most 101 entries");
    fuzz::Check(list.Entries.back().ItemId == editor::kStartPointId &&
                    list.Entries.back().Text == "Spieler-Startpunkt",
                "the start point comes last");
    fuzz::Check(list.Names.size() == editor::kMaxNamedId + 1, "names for the ids 0 to 3000");
    for (const editor::TypeEntry& e : list.Entries) {
        fuzz::Check(e.Text.size() <= 20 && e.Text.find(' ') == std::string::npos,
                    "a name of 20 characters at most, no blank");
        fuzz::Check(e.Text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                    "a name is one line");
        const std::optional<int32_t> found = editor::FindTypeEntry(list, e.Text);
        fuzz::Check(found && *found >= 0 && static_cast<size_t>(*found) < list.Entries.size(),
                    "an entry's own text finds an entry");
    }
    return 0;
}
