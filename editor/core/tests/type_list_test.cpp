/*
 * Checks how the type list is built from the fixed-column tables and how a row's "Element" finds
 * its entry. One test reads the real tables, so it depends on their content; the others build
 * small tables with Row to reach the edge cases.
 */
#include "editor/core/type_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string ShippedTable(const char* name) {
    // Without the variable the path starts at the current folder. A file that cannot be opened
    // gives an empty string, which then shows up as a wrong number of entries.
    const char* source = std::getenv("ZORVAK_TEST_SOURCE");
    std::ifstream in(std::string(source ? source : ".") + "/data/DATEN/TXT/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lays out a line as the reader expects it: number from column 1, name from column 11. The name is
// padded, or cut, to 30 characters.
std::string Row(std::string_view id, std::string_view name) {
    std::string line(id);
    line.resize(10, ' ');
    line += name;
    line.resize(40, ' ');
    return line + "100       #\r\n";
}

TEST(TypeListTest, ShippedTablesGiveUnitsBuildingsAndTheStartPoint) {
    editor::TypeList list =
        editor::BuildTypeList(ShippedTable("Einheiten.info"), ShippedTable("Gebaeude.info"));
    ASSERT_EQ(list.Entries.size(), 38u);
    EXPECT_EQ(list.Entries.front().Text, "Baufahrzeug");
    EXPECT_EQ(list.Entries.front().ItemId, 2001);
    EXPECT_EQ(list.Entries.back().Text, "Spieler-Startpunkt");
    EXPECT_EQ(list.Entries.back().ItemId, 900);
    EXPECT_EQ(list.Name(900), "Spieler-Startpunkt");
    // Cut after 20 characters.
    EXPECT_EQ(list.Name(1200), "Arbeitsfahrzeugefabr");
    EXPECT_EQ(list.Name(1052), "Kugel-Wachturm");  // the building row, not the unit row "Kugelturm"
    for (const editor::TypeEntry& e : list.Entries)
        for (const char* tower : {"Kugelturm", "Raketenturm", "Ionenturm"}) EXPECT_NE(e.Text, tower);
    EXPECT_EQ(list.Name(1054), "Raketen-Wachturm");
    EXPECT_EQ(list.Name(1056), "Ionen-Wachturm");
    EXPECT_EQ(list.Name(0), "");
    EXPECT_EQ(list.Name(-1), "");
    // One past the last named number, 3000; like -1, it must give an empty name instead of reading
    // outside the vector.
    EXPECT_EQ(list.Name(3001), "");
}

TEST(TypeListTest, RowsEndAtTheFirstEmptyLineAndNamesLoseTheirBlanks) {
    std::string units = ">>> Kopf\r\n" + Row("2001", "Bau fahrzeug") + Row("1052", "Kugelturm") + "\r\n" +
                        Row("2002", "Sammler");
    editor::TypeList list = editor::BuildTypeList(units, std::nullopt);
    // Only Baufahrzeug and the start point: the heading and the tower are skipped, and Sammler
    // stands after the empty line.
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.Entries[0].Text, "Baufahrzeug");
    EXPECT_EQ(list.Name(2002), "");
    // Without the unit table only the buildings and the start point; the tower rule is the unit table's.
    list = editor::BuildTypeList(std::nullopt, Row("1052", "Kugel-Wachturm"));
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.Entries[0].ItemId, 1052);
}

TEST(TypeListTest, AtMostOneHundredAndOneEntries) {
    std::string units;
    // The first 100 rows are taken and the last place is left for the start point, so the second
    // table adds nothing.
    for (int i = 0; i < 150; ++i) units += Row(std::to_string(2000 + i), "U" + std::to_string(i));
    editor::TypeList list = editor::BuildTypeList(units, units);
    ASSERT_EQ(list.Entries.size(), editor::kMaxTypeEntries);
    EXPECT_EQ(list.Entries.back().ItemId, 900);
}

TEST(TypeListTest, ARowChoosesTheFirstEntryItsElementBegins) {
    editor::TypeList list;
    // The entries are tried in the order 1, 2, 3, 0. That is why "Sammler" finds "Sammlerzwei"
    // before its exact match, and an empty element takes entry 1. "Infanteriex" is longer than the
    // entry and so cannot be its beginning.
    list.Entries = {{"Sammler", 2002}, {"Infanterie", 2101}, {"Sammlerzwei", 1}, {"Pionier", 2107}};
    struct Case {
        const char* element;
        std::optional<int32_t> entry;
    };
    for (Case c : std::initializer_list<Case>{{"pionier", 3},
                                              {"Sammler", 2},  // the first entry is searched last
                                              {"Sammlerz", 2},
                                              {"", 1},
                                              {"Panzer", std::nullopt},
                                              {"Infanteriex", std::nullopt}})
        EXPECT_EQ(editor::FindTypeEntry(list, c.element), c.entry) << c.element;
    // With a single entry, the first is also the last and is still found.
    list.Entries.resize(1);
    EXPECT_EQ(editor::FindTypeEntry(list, "Sam"), 0);
}

}  // namespace
