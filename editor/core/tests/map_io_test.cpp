/*
 * Checks the way from the editor's map to the file's bytes and back: ToMapFile and EncodeMap
 * write, ParseMap and LoadMap read. The byte layout is pinned once in full, and the round trip
 * then has to give back the same map. The remaining tests cover what the file does not hold,
 * namely the game type, the names and the vertices outside the map, and what clearing resets.
 */
#include "editor/core/map_io.h"

#include <gtest/gtest.h>

#include "editor/core/object_list.h"

namespace {

using editor::EditorMap;

// The name is set by hand because no table is read; the Names vector already reaches up to 3000,
// so the index is valid.
editor::TypeList Types() {
    editor::TypeList types = editor::BuildTypeList(std::nullopt, std::nullopt);
    types.Names[2101] = "Infanterie";
    return types;
}

TEST(MapIoTest, TheEditorsMapIsWrittenAsTheFileLaysItOut) {
    EditorMap map;
    map.Width = 40;
    map.Height = 41;
    map.TaskText = "Zeile 1\r\nZeile 2";
    map.ScriptText = "[kill] 100010";
    // The ground is written column by column, at index x * height + y: vertex (0, 1) is byte 1,
    // and (39, 40) is 39 * 41 + 40 = 1639, the last of 1640.
    editor::At(map.Terrain, 0, 1) = 5;
    editor::At(map.Terrain, 39, 40) = 0;
    editor::At(map.Terrain, 40, 0) = 3;  // outside the map
    map.Rows = {{"900", "Spieler-Startpunkt", "1", "39", "38", "0", "100010"},
                {"", "", "", "", "", "", "100020"},
                {"2101", "Infanterie", "2", "3", "4", "", "100030"}};
    std::optional<std::string> bytes = mapfile::EncodeMap(editor::ToMapFile(map));
    ASSERT_TRUE(bytes);
    std::string ground(40 * 41, '2');
    ground[1] = '5';
    ground.back() = '0';
    // Object fields are right-aligned in five columns, in the order type, x, y, player, delay,
    // which is not the order of the row. An empty row stays as 25 blanks, so the rows after it
    // keep their position and with it their "#ID".
    EXPECT_EQ(*bytes,
              "{INFOS}\r\n<Aufgabe>\r\nZeile 1\r\nZeile 2\r\n</Aufgabe>\r\n<Hintergrundinfo>\r\n\r\n"
              "</Hintergrundinfo>\r\n{KARTE}\r\nX : 40\r\nY : 41\r\n" +
                  ground + "\r\n{Objekte}\r\n  900   39   38    1    0\r\n" + std::string(25, ' ') +
                  "\r\n 2101    3    4    2     \r\n{Aufgaben}\r\n<Befehle>\r\n[kill] 100010\r\n"
                  "</Befehle>\r\n");
}

TEST(MapIoTest, AMapReadBackIsTheMapWritten) {
    EditorMap map;
    map.Width = 160;
    map.Height = 40;
    // The closing line break and the empty line in the script must survive, though the format
    // itself separates its parts by lines.
    map.TaskText = "Auftrag\r\n";
    map.BackgroundText = "";
    map.ScriptText = "a\r\n\r\nb";
    map.Mission = true;
    // Uses the six ground codes 0 to 5, and the map is not square, so swapped axes would show.
    for (int32_t x = 0; x < 160; ++x) editor::At(map.Terrain, x, x % 40) = x % 6;
    editor::PlaceObject(map, 5, 7, {900, "Spieler-Startpunkt", "1", "0"});
    editor::PlaceObject(map, 159, 39, {2101, "Infanterie", "4", ""});
    std::optional<std::string> bytes = mapfile::EncodeMap(editor::ToMapFile(map));
    ASSERT_TRUE(bytes);
    std::optional<mapfile::ReadResult> read = mapfile::ParseMap(*bytes);
    ASSERT_TRUE(read && read->Complete);

    EditorMap back;
    editor::At(back.Objects, 0, 0) = 2001;  // stale marks of the vertices read are cleared
    editor::LoadMap(back, read->Map, "/x/DATEN/KARTEN/Mission/a.karte", Types());
    EXPECT_EQ(back.Width, 160);
    EXPECT_EQ(back.Height, 40);
    EXPECT_EQ(back.TaskText, map.TaskText);
    EXPECT_EQ(back.BackgroundText, "");
    EXPECT_EQ(back.ScriptText, map.ScriptText);
    // The file has neither "Element" nor "#ID": the names come back from the type list and the
    // numbers from the position.
    EXPECT_EQ(back.Rows, map.Rows);
    EXPECT_EQ(back.Terrain, map.Terrain);
    EXPECT_EQ(back.Objects, map.Objects);
    EXPECT_TRUE(back.Mission);
    EXPECT_FALSE(back.Sofortkampf);
}

TEST(MapIoTest, ReadingTakesTheTypeFromTheFolderAndKeepsTheVerticesOutsideTheMap) {
    mapfile::MapFile file = mapfile::NewMap(40, 40);
    // File order: type, x, y, player, delay. The first object lies on cell (1, 161), outside the
    // 40 x 40 map but still on the object grid.
    file.Objects = {{"2101", "1", "161", "2", "5"}, {"", "", "", "", ""}, {"77", "162", "1", "1", ""}};
    EditorMap map;
    map.Sofortkampf = false;
    map.Mission = true;
    editor::At(map.Terrain, 45, 3) = 4;
    editor::At(map.Objects, 45, 3) = 2001;
    // Loading replaces the rows, so this one must be gone and repeated loads must not add up.
    map.Rows.push_back({"1", "", "", "", "", "", ""});
    for (const char* path :
         {"/home/a/DATEN/KARTEN/Sofortkampf/x.karte", "C:\\Z\\DATEN\\KARTEN\\Sofortkampf\\x.karte"}) {
        editor::LoadMap(map, file, path, Types());
        EXPECT_TRUE(map.Sofortkampf) << path;
        EXPECT_FALSE(map.Mission) << path;
    }
    // The folder name is compared with its case: in small letters it does not count as
    // Sofortkampf, and the map becomes a Mission.
    editor::LoadMap(map, file, "/home/a/DATEN/KARTEN/sofortkampf/x.karte", Types());
    EXPECT_TRUE(map.Mission);
    ASSERT_EQ(map.Rows.size(), 3u);
    EXPECT_EQ(map.Rows[0], (editor::ObjectRow{"2101", "Infanterie", "2", "1", "161", "5", "100010"}));
    EXPECT_EQ(map.Rows[1], (editor::ObjectRow{"", "", "", "", "", "", "100020"}));
    EXPECT_EQ(map.Rows[2].Element, "");  // no name for 77
    // Cells count from 1 and the grid from 0, so cell (1, 161) is marked at (0, 160).
    EXPECT_EQ(editor::At(map.Objects, 0, 160), 2101);
    EXPECT_EQ(editor::At(map.Terrain, 45, 3), 4);
    EXPECT_EQ(editor::At(map.Objects, 45, 3), 2001);
}

TEST(MapIoTest, GroundBytesBeyondTheKindsAreKeptAsTheyCame) {
    mapfile::MapFile file = mapfile::NewMap(40, 40);
    file.Ground[0] = '9';
    file.Ground[1] = '!';
    EditorMap map;
    editor::LoadMap(map, file, "m.karte", Types());
    EXPECT_EQ(editor::At(map.Terrain, 0, 0), 9);
    // A ground byte is stored as its distance from '0', which is negative here: 33 - 48 = -15.
    // Adding '0' again on writing restores the byte, so unknown codes must not be clamped.
    EXPECT_EQ(editor::At(map.Terrain, 0, 1), '!' - '0');
    EXPECT_EQ(editor::ToMapFile(map).Ground, file.Ground);
}

TEST(MapIoTest, NeuEmptiesTheMapButKeepsSizeAndType) {
    EditorMap map;
    map.Width = 70;
    map.Sofortkampf = true;
    map.TaskText = "x";
    editor::At(map.Terrain, 160, 160) = 5;
    editor::PlaceObject(map, 1, 1, {900, "S", "1", "0"});
    editor::ClearMap(map);
    EXPECT_EQ(map.Width, 70);
    EXPECT_TRUE(map.Sofortkampf);
    EXPECT_TRUE(map.Rows.empty());
    EXPECT_EQ(map.TaskText, "");
    // Vertex 160 lies outside a map 70 wide and is reset all the same, unlike on loading, which
    // keeps such vertices.
    EXPECT_EQ(editor::At(map.Terrain, 160, 160), 2);
    EXPECT_EQ(editor::At(map.Objects, 0, 0), 0);
}

}  // namespace
