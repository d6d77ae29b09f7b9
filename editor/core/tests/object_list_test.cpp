/*
 * Checks that the object list and the object grid stay in step when rows are placed, deleted and
 * changed. Rows hold their cell as text counted from 1, the grid is indexed from 0, so cell (5, 7)
 * is looked up at (4, 6). Calls on rows that do not exist must leave both alone.
 */
#include "editor/core/object_list.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorMap;
using editor::ObjectRow;
using editor::Placement;

const Placement kTank{2402, "Kugel-Panzer", "2", "3"};
const Placement kStart{900, "Spieler-Startpunkt", "1", "0"};

TEST(ObjectListTest, PlacingAddsARowOrChangesEveryRowOnThatCell) {
    EditorMap map;
    editor::PlaceObject(map, 5, 7, kStart);
    ASSERT_EQ(map.Rows.size(), 1u);
    EXPECT_EQ(map.Rows[0], (ObjectRow{"900", "Spieler-Startpunkt", "1", "5", "7", "0", "100010"}));
    EXPECT_EQ(editor::At(map.Objects, 4, 6), 900);

    // Added by hand, since placing would not make a second row on one cell. The row at (7, 5) has
    // the coordinates swapped and must not be taken for (5, 7).
    map.Rows.push_back({"2001", "Baufahrzeug", "1", "5", "7", "", "100020"});
    map.Rows.push_back({"2001", "Baufahrzeug", "1", "7", "5", "", "100030"});
    editor::PlaceObject(map, 5, 7, kTank);
    ASSERT_EQ(map.Rows.size(), 3u);
    EXPECT_EQ(map.Rows[0], (ObjectRow{"2402", "Kugel-Panzer", "2", "5", "7", "3", "100010"}));
    EXPECT_EQ(map.Rows[1], (ObjectRow{"2402", "Kugel-Panzer", "2", "5", "7", "3", "100020"}));
    EXPECT_EQ(map.Rows[2].ArtNr, "2001");
    EXPECT_EQ(editor::At(map.Objects, 4, 6), 2402);

    // Cell (7, 5) already has a row and changes it; (1, 1) is new and becomes row 3, with the
    // number 100010 + 30.
    editor::PlaceObject(map, 7, 5, kStart);
    editor::PlaceObject(map, 1, 1, kStart);
    EXPECT_EQ(map.Rows.size(), 4u);
    EXPECT_EQ(map.Rows[3].Id, "100040");
    EXPECT_EQ(editor::At(map.Objects, 0, 0), 900);
}

TEST(ObjectListTest, DeletingRenumbersTheRowsAndClearsTheCell) {
    EditorMap map;
    for (int x : {3, 4, 5}) editor::PlaceObject(map, x, 9, kTank);
    editor::DeleteRow(map, 0);
    ASSERT_EQ(map.Rows.size(), 2u);
    EXPECT_EQ(map.Rows[0].X, "4");
    // Numbers follow the position, so the former second row takes over 100010.
    EXPECT_EQ(map.Rows[0].Id, "100010");
    EXPECT_EQ(map.Rows[1].Id, "100020");
    EXPECT_EQ(editor::At(map.Objects, 2, 8), 0);
    EXPECT_EQ(editor::At(map.Objects, 3, 8), 2402);
    // With two rows left, 2 is the first index past the end.
    editor::DeleteRow(map, 2);
    editor::DeleteRow(map, -1);
    EXPECT_EQ(map.Rows.size(), 2u);
}

TEST(ObjectListTest, ChangingMovesTheMarkAndKeepsTheId) {
    EditorMap map;
    editor::PlaceObject(map, 3, 3, kTank);
    editor::PlaceObject(map, 4, 4, kTank);
    editor::ChangeRow(map, 1, kStart, "161", "12");
    EXPECT_EQ(map.Rows[1], (ObjectRow{"900", "Spieler-Startpunkt", "1", "161", "12", "0", "100020"}));
    // The old cell (4, 4) loses its mark, and the new one lies on the grid's last column.
    EXPECT_EQ(editor::At(map.Objects, 3, 3), 0);
    EXPECT_EQ(editor::At(map.Objects, 160, 11), 900);
    // A cell outside 1 to 161 is written into the row but marks nothing.
    editor::ChangeRow(map, 0, kStart, "0", "");
    EXPECT_EQ(map.Rows[0].X, "0");
    EXPECT_EQ(map.Rows[0].Y, "");
    EXPECT_EQ(editor::At(map.Objects, 2, 2), 0);
    // 162 is one past the grid. Row 5 does not exist, so cell (1, 1) must stay unmarked.
    editor::ChangeRow(map, 0, kTank, "162", "5");
    editor::ChangeRow(map, 5, kTank, "1", "1");
    EXPECT_EQ(editor::At(map.Objects, 0, 0), 0);
}

TEST(ObjectListTest, ARowsCellIsScrolledToTheViewsCentre) {
    EXPECT_EQ(editor::CentringScroll("10"), 0);
    EXPECT_EQ(editor::CentringScroll("20"), -300);
    EXPECT_EQ(editor::CentringScroll("5"), 150);
    // An empty cell text counts as 0.
    EXPECT_EQ(editor::CentringScroll(""), 300);
}

}  // namespace
