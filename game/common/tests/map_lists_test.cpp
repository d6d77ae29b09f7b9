#include "game/common/map_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "game/testing/startup_support.h"

namespace {

using startup_test::ProgramFolder;

TEST(MapLists, ShippedMapsByNameWithoutTheirEnding) {
    ProgramFolder data(true);
    const game::MapLists lists = game::ListMaps();
    EXPECT_EQ(lists.SkirmishMapCount, 4);
    EXPECT_EQ(lists.MissionMapLast, 105);
    EXPECT_EQ(lists.MapNames[0], "");
    EXPECT_EQ(lists.MapNames[1], "Duenenpass");
    EXPECT_EQ(lists.MapNames[4], "Wuestensturm");
    EXPECT_EQ(lists.MapNames[5], "");
    EXPECT_EQ(lists.MapNames[101], "1-Landung");
    EXPECT_EQ(lists.MapNames[105], "5-Endkampf");
    EXPECT_EQ(lists.MapNames[106], "");
}

TEST(MapLists, EmptyOrMissingFoldersGiveNoMaps) {
    ProgramFolder folder(false);
    game::MapLists lists = game::ListMaps();
    EXPECT_EQ(lists.SkirmishMapCount, 0);
    EXPECT_EQ(lists.MissionMapLast, 100);
    folder.Write("KARTEN/Sofortkampf/notes.txt", "x");
    folder.Write("KARTEN/Mission/karte", "x");
    lists = game::ListMaps();
    EXPECT_EQ(lists.SkirmishMapCount, 0);
    EXPECT_EQ(lists.MissionMapLast, 100);
    for (const std::string& name : lists.MapNames) EXPECT_EQ(name, "");
}

TEST(MapLists, SortedIgnoringCaseAndCutToTheEntriesTheListHolds) {
    ProgramFolder folder(false);
    folder.Write("KARTEN/Sofortkampf/b.KARTE", "x");
    folder.Write("KARTEN/Sofortkampf/A.karte", "x");
    folder.Write("KARTEN/Sofortkampf/.karte", "x");
    game::MapLists lists = game::ListMaps();
    EXPECT_EQ(lists.SkirmishMapCount, 3);
    EXPECT_EQ(lists.MapNames[1], "");
    EXPECT_EQ(lists.MapNames[2], "A");
    EXPECT_EQ(lists.MapNames[3], "b");

    for (int i = 0; i < 110; ++i) {
        const std::string name = std::to_string(1000 + i) + ".karte";
        folder.Write("KARTEN/Sofortkampf/" + name, "x");
        folder.Write("KARTEN/Mission/" + name, "x");
    }
    lists = game::ListMaps();
    EXPECT_EQ(lists.SkirmishMapCount, 100);
    EXPECT_EQ(lists.MissionMapLast, 201);
    EXPECT_EQ(lists.MapNames[100], "1098");  // ".karte", "1000" ... "1098"; the rest is left out
    EXPECT_EQ(lists.MapNames[101], "1000");
    EXPECT_EQ(lists.MapNames[201], "1100");
}

}  // namespace
