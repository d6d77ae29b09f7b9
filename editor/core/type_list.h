// The types that can be placed (drop-down list 201), read from the unit and building tables, and the names
// of the object list's "Element" column by ItemId.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

constexpr int32_t kStartPointId = 900;
constexpr size_t kMaxTypeEntries = 101;  // the start point included
constexpr int32_t kMaxNamedId = 3000;

struct TypeEntry {
    std::string Text;
    int32_t ItemId = 0;
};

struct TypeList {
    std::vector<TypeEntry> Entries;  // the start point last
    std::vector<std::string> Names;  // by ItemId, 0 to kMaxNamedId
    const std::string& Name(int32_t id) const;
};

// "TXT\Einheiten.info" without the guard-tower rows, "TXT\Gebaeude.info", then "Spieler-Startpunkt". A table
// that could not be read adds nothing; entries beyond kMaxTypeEntries are dropped.
TypeList BuildTypeList(std::optional<std::string_view> units, std::optional<std::string_view> buildings);

// The entry a selected object row chooses: the first whose text begins with the row's "Element" (case
// ignored), searched from the second entry on and the first last; nothing when none matches.
std::optional<int32_t> FindTypeEntry(const TypeList& types, std::string_view element);

}  // namespace editor
