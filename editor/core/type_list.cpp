/*
 * Builds the list of placeable types from two fixed-column tables and looks up names and entries
 * in it. BuildTypeList sizes the name table, reads units before buildings and adds the start point
 * last; later rows overwrite a name with the same number, so buildings win over units.
 */
#include "editor/core/type_list.h"

#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/text1252.h"

namespace editor {
namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string_view Columns(std::string_view line, size_t from, size_t count) {
    // Short lines give fewer characters or none; substr would throw for a start past the end.
    return from >= line.size() ? std::string_view() : line.substr(from, count);
}

void ReadTable(TypeList& list, std::string_view table, bool dropTowers) {
    rt::LineReader lines(table);
    while (!lines.AtEnd()) {
        std::string_view line = lines.Next();
        if (line.empty()) break;
        if (line.starts_with(">>>") || (dropTowers && line.find("turm") != line.npos)) continue;
        // Keeps one place for the start point: reading stops at 100 entries. It comes before the
        // name is stored, so a dropped row leaves no name either.
        if (list.Entries.size() + 1 >= kMaxTypeEntries) break;
        // Columns 11 to 30 hold the name, so a longer building name is cut to 20 characters.
        TypeEntry entry{WithoutBlanks(Columns(line, 10, 20)),
                        rt::ParseDecimal(WithoutBlanks(Columns(line, 0, 4)))};
        // A number out of range still gets an entry, but no name. The text is copied here before
        // the entry is moved away.
        if (entry.ItemId >= 0 && entry.ItemId <= kMaxNamedId) list.Names[entry.ItemId] = entry.Text;
        list.Entries.push_back(std::move(entry));
    }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test also keeps an element longer than the entry from matching.
    return text.size() >= prefix.size() && rt::EqualNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const std::string& TypeList::Name(int32_t id) const {
    // Static, so the returned reference stays valid for unknown numbers.
    static const std::string none;
    return id >= 0 && id < static_cast<int32_t>(Names.size()) ? Names[id] : none;
}

TypeList BuildTypeList(std::optional<std::string_view> units, std::optional<std::string_view> buildings) {
    TypeList list;
    // Must precede the reading, which writes names by index.
    list.Names.resize(kMaxNamedId + 1);
    if (units) ReadTable(list, *units, true);
    if (buildings) ReadTable(list, *buildings, false);
    list.Entries.push_back({"Spieler-Startpunkt", kStartPointId});
    list.Names[kStartPointId] = "Spieler-Startpunkt";
    return list;
}

std::optional<int32_t> FindTypeEntry(const TypeList& types, std::string_view element) {
    const auto n = static_cast<int32_t>(types.Entries.size());
    for (int32_t k = 1; k <= n; ++k) {
        // With four entries this gives 1, 2, 3, 0. An empty list skips the loop, so there is no
        // division by zero.
        int32_t i = k % n;
        if (StartsWithNoCase(types.Entries[i].Text, element)) return i;
    }
    return std::nullopt;
}

}  // namespace editor
