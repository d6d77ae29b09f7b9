#include "mapfile/map_file.h"

#include <gtest/gtest.h>

#include "runtime/core/tests/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/core/files.h"
#include "runtime/core/paths.h"

namespace {

using mapfile::MapFile;
using mapfile::MapObjectLine;

std::string Encode(const MapFile& map) {
    std::optional<std::string> bytes = mapfile::EncodeMap(map);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

mapfile::ReadResult Parse(std::string_view bytes) {
    std::optional<mapfile::ReadResult> r = mapfile::ParseMap(bytes);
    EXPECT_TRUE(r.has_value());
    return r.value_or(mapfile::ReadResult{});
}

MapFile SmallMission() {
    MapFile m = mapfile::NewMap(40, 41);
    m.TaskText = {"Vernichte den Gegner."};
    m.BackgroundText = {"Erste Zeile", "Zweite Zeile mit \xFC"};
    mapfile::SetGroundCode(m, 0, 1, 1);
    mapfile::SetGroundCode(m, 1, 0, 5);
    mapfile::SetGroundCode(m, 39, 40, 4);
    m.Objects = {{"900", "39", "58", "1", "0"}, {"2201", "82", "72", "2", ""}, {"1300", "5", "6", "2", "12"}};
    m.Script = {"[player]1", " [win]", "  [delete]2", " [/win]", "[/player]"};
    return m;
}

TEST(MapWriter, WritesTheBlocksInOrderWithCrLf) {
    MapFile m = SmallMission();
    std::string grid(40 * 41, '2');
    grid[1] = '1';      // vertex (0, 1)
    grid[41] = '5';     // vertex (1, 0): x is the outer order
    grid.back() = '4';  // vertex (39, 40)
    std::string expected = std::string() +
                           "{INFOS}\r\n"
                           "<Aufgabe>\r\n"
                           "Vernichte den Gegner.\r\n"
                           "</Aufgabe>\r\n"
                           "<Hintergrundinfo>\r\n"
                           "Erste Zeile\r\n"
                           "Zweite Zeile mit \xFC\r\n"
                           "</Hintergrundinfo>\r\n"
                           "{KARTE}\r\n"
                           "X : 40\r\n"
                           "Y : 41\r\n" +
                           grid +
                           "\r\n"
                           "{Objekte}\r\n"
                           "  900   39   58    1    0\r\n"
                           " 2201   82   72    2     \r\n"
                           " 1300    5    6    2   12\r\n"
                           "{Aufgaben}\r\n"
                           "<Befehle>\r\n"
                           "[player]1\r\n"
                           " [win]\r\n"
                           "  [delete]2\r\n"
                           " [/win]\r\n"
                           "[/player]\r\n"
                           "</Befehle>\r\n";
    EXPECT_EQ(Encode(m), expected);
    EXPECT_EQ(mapfile::GroundCode(m, 1, 0), 5);
    EXPECT_EQ(mapfile::GroundCode(m, 0, 1), 1);
    EXPECT_EQ(mapfile::GroundCode(m, 40, 0), 0);
    EXPECT_EQ(mapfile::GroundCode(m, 0, -1), 0);
}

TEST(MapWriter, EmptyTextsAndObjectListAndEmptyRows) {
    MapFile m = mapfile::NewMap(40, 40);
    m.TaskText = mapfile::SplitLines("");
    m.Objects = {};
    std::string bytes = Encode(m);
    EXPECT_NE(bytes.find("<Aufgabe>\r\n\r\n</Aufgabe>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("<Hintergrundinfo>\r\n\r\n</Hintergrundinfo>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n{Objekte}\r\n{Aufgaben}\r\n<Befehle>\r\n\r\n</Befehle>\r\n"),
              std::string::npos);
    mapfile::ReadResult r = Parse(bytes);
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(mapfile::JoinLines(r.Map.TaskText), "");
    EXPECT_TRUE(r.Map.Objects.empty());

    // A row of empty cells is written as 25 blanks and comes back as such a row.
    m.Objects = {{}, {"2001", "3", "4", "1", "0"}};
    bytes = Encode(m);
    EXPECT_NE(bytes.find("{Objekte}\r\n" + std::string(25, ' ') + "\r\n 2001    3    4    1    0\r\n"),
              std::string::npos);
    r = Parse(bytes);
    ASSERT_EQ(r.Map.Objects.size(), 2u);
    EXPECT_TRUE(mapfile::IsEmptyObjectLine(r.Map.Objects[0]));
    EXPECT_FALSE(mapfile::IsEmptyObjectLine(r.Map.Objects[1]));
    EXPECT_EQ(mapfile::MapObjectId(2), 100020);  // the empty row still takes number 100010
}

TEST(MapWriter, SizesOfTheGridLine) {
    for (int32_t side : {40, 160}) {
        MapFile m = mapfile::NewMap(side, side);
        mapfile::ReadResult r = Parse(Encode(m));
        EXPECT_TRUE(r.Complete);
        EXPECT_EQ(r.Map.Ground.size(), static_cast<size_t>(side * side));
        std::string size = std::to_string(side);
        EXPECT_NE(Encode(m).find("\r\nX : " + size + "\r\nY : " + size + "\r\n" +
                                 std::string(side * side, '2') + "\r\n{Objekte}\r\n"),
                  std::string::npos);
    }
}

TEST(MapWriter, TextLinesThatWouldEndOrShiftABlockGetABlankInFront) {
    MapFile m = SmallMission();
    m.TaskText = {"</Aufgabe>", "{Objekte}", "</Hintergrundinfo>", "</Aufgabe> "};
    m.BackgroundText = {"</Hintergrundinfo>", "{Objekte}", "</Aufgabe>"};
    m.Script = {"[player]1", "</Befehle>", "{Aufgaben}", "[/player]"};
    std::string bytes = Encode(m);
    EXPECT_NE(bytes.find("<Aufgabe>\r\n </Aufgabe>\r\n {Objekte}\r\n</Hintergrundinfo>\r\n</Aufgabe> \r\n"
                         "</Aufgabe>\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("<Hintergrundinfo>\r\n </Hintergrundinfo>\r\n {Objekte}\r\n</Aufgabe>\r\n"
                         "</Hintergrundinfo>\r\n"),
              std::string::npos);
    EXPECT_NE(
        bytes.find("<Befehle>\r\n[player]1\r\n </Befehle>\r\n{Aufgaben}\r\n[/player]\r\n</Befehle>\r\n"),
        std::string::npos);
    // The game finds the object block by the first "{Objekte}" line: it is the real one, after the grid.
    EXPECT_EQ(bytes.find("\r\n{Objekte}\r\n"), bytes.find("\r\n", bytes.find("Y : 41\r\n") + 8));

    mapfile::ReadResult r = Parse(bytes);
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.Map.TaskText,
              (std::vector<std::string>{" </Aufgabe>", " {Objekte}", "</Hintergrundinfo>", "</Aufgabe> "}));
    EXPECT_EQ(r.Map.BackgroundText.size(), 3u);
    EXPECT_EQ(r.Map.Objects, m.Objects);
    EXPECT_EQ(r.Map.Script,
              (std::vector<std::string>{"[player]1", " </Befehle>", "{Aufgaben}", "[/player]"}));
    EXPECT_EQ(Encode(r.Map), bytes);
}

TEST(MapWriter, LineBreaksInsideATextLineBecomeLinesOfTheFile) {
    MapFile m = SmallMission();
    m.TaskText = {std::string("a\rb\nc\r\nd\0e", 10)};
    std::string bytes = Encode(m);
    EXPECT_NE(bytes.find("<Aufgabe>\r\na\r\nb\r\nc\r\nd\r\ne\r\n</Aufgabe>\r\n"), std::string::npos);
    EXPECT_EQ(Parse(bytes).Map.TaskText, (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // A text field whose text ends in a line break keeps it.
    m.TaskText = mapfile::SplitLines("Zeile\r\n");
    EXPECT_EQ(mapfile::JoinLines(Parse(Encode(m)).Map.TaskText), "Zeile\r\n");
}

TEST(MapWriter, RefusesWhatNoReaderCouldReadBack) {
    auto refused = [](auto change) {
        MapFile m = SmallMission();
        change(m);
        return !mapfile::EncodeMap(m).has_value();
    };
    EXPECT_FALSE(refused([](MapFile&) {}));
    EXPECT_TRUE(refused([](MapFile& m) {
        m.Width = 39;
        m.Ground.resize(39 * 41);
    }));
    EXPECT_TRUE(refused([](MapFile& m) {
        m.Height = 161;
        m.Ground.resize(40 * 161, '2');
    }));
    EXPECT_TRUE(refused([](MapFile& m) { m.Ground.pop_back(); }));
    EXPECT_TRUE(refused([](MapFile& m) { m.Ground[7] = '\n'; }));
    EXPECT_TRUE(refused([](MapFile& m) { m.Ground[7] = '\0'; }));
    EXPECT_TRUE(refused([](MapFile& m) { m.Objects[1].X = "123456"; }));
    EXPECT_TRUE(refused([](MapFile& m) { m.Objects[0].Delay = "1\r"; }));
    EXPECT_FALSE(refused([](MapFile& m) { m.Objects[1].Delay = "99999"; }));
    // Bytes other than digits in the ground are kept, as the editor keeps them.
    EXPECT_FALSE(refused([](MapFile& m) { m.Ground[7] = 'x'; }));
}

class MapFiles : public rt::testing::ProgramFolderTest {
  protected:
    void SetUp() override { dir.MakeFolder("KARTEN"); }
};

TEST_F(MapFiles, AFailedWriteReportsFailureAndKeepsTheOldFile) {
    MapFile m = SmallMission();
    ASSERT_TRUE(mapfile::WriteMap("KARTEN\\a.karte", m));
    std::optional<mapfile::ReadResult> back = mapfile::ReadMap("KARTEN\\a.karte");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->Complete);
    EXPECT_EQ(back->Map, m);

    MapFile bad = m;
    bad.Objects[0].ItemId = "900000";
    EXPECT_FALSE(mapfile::WriteMap("KARTEN\\a.karte", bad));
    EXPECT_EQ(mapfile::ReadMap("KARTEN\\a.karte")->Map, m);
    EXPECT_FALSE(mapfile::WriteMap("KEIN_ORDNER\\b.karte", m));
    EXPECT_FALSE(mapfile::ReadMap("KARTEN\\fehlt.karte").has_value());
}

TEST_F(MapFiles, AFileBeyondTheLimitIsRefused) {
    std::filesystem::path big = dir / "KARTEN/gross.karte";
    { std::ofstream(big) << Encode(SmallMission()); }
    std::filesystem::resize_file(big, mapfile::kMaxFileBytes + 1);
    EXPECT_FALSE(mapfile::ReadMap("KARTEN\\gross.karte").has_value());
    EXPECT_FALSE(mapfile::ParseMap(std::string(mapfile::kMaxFileBytes + 1, '1')).has_value());
}

// A map with random texts, ground and objects, the way the editor can make one.
MapFile RandomMap(std::mt19937& gen) {
    auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    auto text = [&](int maxLines) {
        std::vector<std::string> lines(1 + pick(maxLines));
        for (std::string& line : lines)
            for (int i = pick(30); i > 0; --i)
                line += static_cast<char>(pick(4) ? 32 + pick(95) : 0xC0 + pick(64));
        return lines;
    };
    auto field = [&]() {
        std::string f;
        if (pick(6) == 0) return f;
        for (int i = 1 + pick(5); i > 0; --i) f += static_cast<char>('0' + pick(10));
        return f;
    };
    MapFile m = mapfile::NewMap(40 + pick(121), 40 + pick(121));
    for (char& c : m.Ground) c = static_cast<char>('0' + pick(6));
    m.TaskText = text(3);
    m.BackgroundText = text(6);
    m.Script = text(40);
    for (int i = pick(60); i > 0; --i) m.Objects.push_back({field(), field(), field(), field(), field()});
    return m;
}

TEST(MapRoundTrip, WrittenMapsReadBackIntoTheSameMapAndTheSameBytes) {
    std::mt19937 gen(2024);
    for (int round = 0; round < 200; ++round) {
        MapFile m = RandomMap(gen);
        std::string bytes = Encode(m);
        mapfile::ReadResult r = Parse(bytes);
        ASSERT_TRUE(r.Complete) << round;
        ASSERT_EQ(r.Map, m) << round;
        ASSERT_EQ(Encode(r.Map), bytes) << round;
    }
    MapFile small = SmallMission();
    EXPECT_EQ(Parse(Encode(small)).Map, small);
}

TEST(MapReader, SizesOutsideTheRangeAreClamped) {
    struct Case {
        std::string x, y;
        int32_t width, height;
        bool complete;
    } cases[] = {
        {"X : 30", "Y : 40", 40, 40, false},  {"X : 999", "Y : 50", 160, 50, false},
        {"X : abc", "Y : -7", 40, 40, false}, {"X:50", "Y : 50", 40, 50, false},
        {"X : 45", "Y : 55", 45, 55, true},   {"", "", 40, 40, false},
    };
    for (const Case& c : cases) {
        std::string bytes =
            "{INFOS}\r\n<Aufgabe>\r\n\r\n</Aufgabe>\r\n<Hintergrundinfo>\r\n\r\n</Hintergrundinfo>\r\n"
            "{KARTE}\r\n" +
            c.x + "\r\n" + c.y + "\r\n" + std::string(45 * 55, '3') +
            "\r\n{Objekte}\r\n{Aufgaben}\r\n<Befehle>\r\n\r\n</Befehle>\r\n";
        mapfile::ReadResult r = Parse(bytes);
        EXPECT_EQ(r.Map.Width, c.width) << c.x;
        EXPECT_EQ(r.Map.Height, c.height) << c.y;
        EXPECT_EQ(r.Complete, c.complete) << c.x << " " << c.y;
        EXPECT_TRUE(r.Whole) << "a size out of range is no cut file";
        ASSERT_EQ(r.Map.Ground.size(), static_cast<size_t>(c.width * c.height));
        // The grid line is taken as far as it reaches; missing vertices have no kind.
        size_t have = std::min<size_t>(45 * 55, r.Map.Ground.size());
        EXPECT_EQ(r.Map.Ground, std::string(have, '3') + std::string(r.Map.Ground.size() - have, '0'));
    }
}

TEST(MapReader, ObjectLinesAsTheyCome) {
    MapFile m = SmallMission();
    std::string bytes = Encode(m);
    std::string lines = "\r\n" + std::string(25, ' ') +
                        "\r\n 2001   12\r\n 2101    1    2    3    4    5 6\r\n" + "900  " + "    7" +
                        "    8" + "    1" + "    0\r\n";
    bytes.insert(bytes.find("{Aufgaben}"), lines.substr(2));
    mapfile::ReadResult r = Parse(bytes);
    EXPECT_FALSE(r.Complete);  // the line beyond 25 characters was cut
    ASSERT_EQ(r.Map.Objects.size(), 7u);
    EXPECT_TRUE(mapfile::IsEmptyObjectLine(r.Map.Objects[3]));
    EXPECT_EQ(r.Map.Objects[4], (MapObjectLine{"2001", "12", "", "", ""}));
    EXPECT_EQ(r.Map.Objects[5], (MapObjectLine{"2101", "1", "2", "3", "4"}));
    // Only the blanks on the left are taken off, as every reader does.
    EXPECT_EQ(r.Map.Objects[6], (MapObjectLine{"900  ", "7", "8", "1", "0"}));
    // What a fixed-column reader sees is written back: every line of 25 characters keeps its bytes.
    std::string again = Encode(r.Map);
    EXPECT_NE(
        again.find(std::string(25, ' ') + "\r\n 2001   12               \r\n 2101    1    2    3    4\r\n"
                                          "900      7    8    1    0\r\n"),
        std::string::npos);
}

TEST(MapReader, TruncatedAndGarbageFilesReadWithoutACrash) {
    std::string whole = Encode(SmallMission());
    // Only the last line's CR LF may be missing.
    for (size_t n = 0; n + 2 < whole.size(); ++n) {
        mapfile::ReadResult r = Parse(std::string_view(whole).substr(0, n));
        EXPECT_FALSE(r.Complete) << n;
        EXPECT_FALSE(r.Whole) << n;
        ASSERT_GE(r.Map.Width, mapfile::kMinSize);
        ASSERT_LE(r.Map.Width, mapfile::kMaxSize);
        ASSERT_EQ(r.Map.Ground.size(), static_cast<size_t>(r.Map.Width * r.Map.Height));
    }
    EXPECT_TRUE(Parse(whole).Complete);
    EXPECT_TRUE(Parse(whole.substr(0, whole.size() - 2)).Complete);
    EXPECT_TRUE(Parse(whole.substr(0, whole.size() - 2)).Whole);
    // A picture or a text that is no map file does not reach the end of a map's blocks.
    EXPECT_FALSE(Parse(std::string(5000, '\0') + "BM\x36\x10").Whole);
    EXPECT_FALSE(Parse("Notizen\r\n</Befehle>\r\n").Whole);

    std::mt19937 gen(99);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = round % 2 ? whole : std::string(gen() % 20000, '\0');
        for (char& c : bytes)
            if (round % 2 == 0 || gen() % 50 == 0) c = static_cast<char>(gen());
        mapfile::ReadResult r = Parse(bytes);
        ASSERT_GE(r.Map.Height, mapfile::kMinSize);
        ASSERT_LE(r.Map.Height, mapfile::kMaxSize);
        ASSERT_EQ(r.Map.Ground.size(), static_cast<size_t>(r.Map.Width * r.Map.Height));
        ASSERT_LE(r.Map.Objects.size(), mapfile::kMaxObjectLines);
        // Whatever was read can be written again, unless a field was beyond five characters.
        std::optional<std::string> again = mapfile::EncodeMap(r.Map);
        if (again) {
            EXPECT_TRUE(Parse(*again).Complete);
        }
    }
}

TEST(MapReader, CountsAreCapped) {
    MapFile m = SmallMission();
    std::string bytes = Encode(m);
    std::string many;
    for (size_t i = 0; i < mapfile::kMaxObjectLines + 5; ++i) many += " 2101    3    3    1    0\r\n";
    bytes.insert(bytes.find("{Aufgaben}"), many);
    std::string manyText;
    for (size_t i = 0; i < mapfile::kMaxTextLines + 5; ++i) manyText += "x\r\n";
    bytes.insert(bytes.find("</Aufgabe>"), manyText);
    mapfile::ReadResult r = Parse(bytes);
    EXPECT_FALSE(r.Complete);
    EXPECT_TRUE(r.Whole);
    EXPECT_EQ(r.Map.Objects.size(), mapfile::kMaxObjectLines);
    EXPECT_EQ(r.Map.TaskText.size(), mapfile::kMaxTextLines);
    EXPECT_EQ(r.Map.Script, m.Script);  // the blocks after them are still found
}

TEST(MapReader, LinesBeyondTheLastBlockOrWithoutCrLf) {
    std::string bytes = Encode(SmallMission());
    mapfile::ReadResult extra = Parse(bytes + "[player]2\r\n");
    EXPECT_FALSE(extra.Complete);
    EXPECT_TRUE(extra.Whole);
    EXPECT_EQ(extra.Map.Script, SmallMission().Script);

    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    mapfile::ReadResult r = Parse(lf);
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.Map, SmallMission());
}

// Found by fuzz_map_file: files that the writer never lays out so were read as complete, and their maps
// came back changed from a round trip.
TEST(MapReader, BlocksTheWriterNeverWritesAreNotComplete) {
    const std::string whole = Encode(SmallMission());
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string bytes = whole;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::string cases[] = {
        replaced("<Aufgabe>\r\nVernichte den Gegner.\r\n", "<Aufgabe>\r\n"),
        replaced("<Hintergrundinfo>\r\nErste Zeile\r\nZweite Zeile mit \xFC\r\n", "<Hintergrundinfo>\r\n"),
        replaced("<Befehle>\r\n[player]1\r\n [win]\r\n  [delete]2\r\n [/win]\r\n[/player]\r\n",
                 "<Befehle>\r\n"),
        replaced("Vernichte den Gegner.", "{Objekte}"),
        replaced("Erste Zeile", "{Objekte}"),
    };
    for (const std::string& bytes : cases) {
        mapfile::ReadResult r = Parse(bytes);
        EXPECT_FALSE(r.Complete) << bytes.substr(0, 120);
        // Written again it is laid out as the writer lays it out, and stays so.
        std::string again = Encode(r.Map);
        mapfile::ReadResult back = Parse(again);
        EXPECT_TRUE(back.Complete);
        EXPECT_EQ(Encode(back.Map), again);
    }
    EXPECT_TRUE(Parse(replaced("Vernichte den Gegner.", " {Objekte}")).Complete);
    EXPECT_TRUE(Parse(replaced("[delete]2", "{Objekte}")).Complete);
}

TEST(MapText, SplitAndJoinAsTheEditorsTextFieldsHoldThem) {
    EXPECT_EQ(mapfile::SplitLines(""), (std::vector<std::string>{""}));
    EXPECT_EQ(mapfile::SplitLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mapfile::SplitLines("a\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(mapfile::SplitLines("\r\r\n\n"), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(mapfile::JoinLines({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(mapfile::JoinLines({}), "");
    EXPECT_EQ(mapfile::PadLeft5(""), "     ");
    EXPECT_EQ(mapfile::PadLeft5("900"), "  900");
    EXPECT_EQ(mapfile::PadLeft5("12345"), "12345");
    EXPECT_EQ(mapfile::PadLeft5("123456"), "123456");
}

}  // namespace
