#include "tools/mapmaker/shipped_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "mapfile/map_checks.h"
#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "tools/mapmaker/map_survey.h"

namespace {

using mapfile::MapFile;

// With the variable set to /img this gives /img/DATEN/, without it ./DATEN/ below the working
// directory.
std::string DataFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    return std::string(image ? image : ".") + "/DATEN/";
}

// What the mission conditions look at: the objects of the map, and each player's money and harvest.
struct World {
    struct Object {
        int32_t owner;
        bool building;
        // False while the object's delay is not 0. ObjectCount passes over such objects, but a
        // lookup by number still finds them.
        bool inPlay;
    };
    std::map<int32_t, Object> objects;
    // A player without an entry counts as having 0, so a test sets just the amounts it needs.
    std::map<int32_t, int32_t> money, harvested;
    // Decides whose [player] block is evaluated and who must own a building for [take].
    int32_t local = 1;

    static World FromMap(const MapFile& map) {
        World w;
        for (size_t n = 1; n <= map.Objects.size(); ++n) {
            const mapfile::MapObjectLine& o = map.Objects[n - 1];
            int32_t id = rt::ParseDecimal(o.ItemId);
            // The 900 lines mark the players' starts and are no objects to destroy. They still use
            // up a value of n, because an object's number follows from its position among all
            // object lines; leaving them out of the count would shift the numbers that scripts
            // name.
            if (id == 900) continue;
            // Types below 2000 count as buildings, so one of type 1410 can fulfil [take].
            w.objects[mapfile::MapObjectId(n)] = {rt::ParseDecimal(o.Player), id < 2000,
                                                  rt::ParseDecimal(o.Delay) == 0};
        }
        return w;
    }
    // Takes the player's delayed objects too, so a later [kill] on one of them is fulfilled as
    // well.
    void RemovePlayer(int32_t p) {
        std::erase_if(objects, [&](const auto& o) { return o.second.owner == p; });
    }
    int32_t ObjectCount(int32_t p) const {
        return static_cast<int32_t>(std::count_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.second.owner == p && o.second.inPlay;
        }));
    }
};

std::string Trim(const std::string& s) {
    return std::string(rt::TrimBlanks(s));
}
std::string Lower(std::string s) {
    // The inner cast keeps bytes above 0x7F from reaching tolower as negative values, which it
    // does not accept.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The evaluation of the mission conditions, walked line by line as the game walks its MissionLines.
class Conditions {
  public:
    // Of the 202 entries at most 201 are filled, so at least one empty entry remains as the end
    // mark that the walks look for. Blank script lines are dropped for the same reason: kept in
    // the middle, they would look like the end. Lines starting with '<' in the first column are
    // section marks and are dropped too.
    Conditions(const MapFile& map, const World& world) : world_(world), lines_(202) {
        size_t next = 0;
        for (const std::string& line : map.Script)
            if (!Trim(line).empty() && line[0] != '<' && next < 201) lines_[next++] = line;
    }

    // GoalWin and GoalLose of the local player after one evaluation.
    std::pair<int32_t, int32_t> Goals() {
        int32_t win = 0, lose = 0;
        cursor_ = 0;
        bool blockEnd = false;
        do {
            std::string t = Trim(lines_[cursor_]);
            // A match at position 0 of the trimmed line. Blocks of other players are passed over
            // line by line in the else branch.
            if (t.rfind("[player]", 0) == 0 && rt::ParseDecimal(t.substr(8)) == world_.local) {
                do {
                    const std::string& line = lines_[cursor_];
                    if (line.find("[win]") != std::string::npos) {
                        std::string remembered = line;
                        ++cursor_;
                        // Eval gets the [win] line and reads its condition from the cursor, which
                        // must therefore already stand behind that line. In 1-Landung it takes
                        // [delete]2 and leaves the cursor on [/win], which the last branch skips.
                        win = Eval(remembered);
                    } else if (line.find("[lose]") != std::string::npos) {
                        std::string remembered = line;
                        ++cursor_;
                        lose = Eval(remembered);
                    } else if (line.find("[/player]") != std::string::npos) {
                        // The cursor stays on the closing line; the outer loop steps over it.
                        blockEnd = true;
                    } else {
                        ++cursor_;
                    }
                } while (!lines_[cursor_].empty() && !blockEnd);
            } else {
                ++cursor_;
            }
        } while (!lines_[cursor_].empty());
        return {win, lose};
    }

  private:
    int32_t Of(const std::map<int32_t, int32_t>& values) const {
        auto it = values.find(world_.local);
        return it == values.end() ? 0 : it->second;
    }
    // Cuts the keyword off by its length, brackets included: "   [kill]100030" with length 6 gives
    // 100030.
    int32_t Number(const std::string& line, size_t keywordLength) {
        std::string t = Trim(line);
        return rt::ParseDecimal(t.size() > keywordLength ? t.substr(keywordLength) : "");
    }
    // Expects the cursor behind the opening tag and leaves it behind the closing one. A nested
    // block uses up its own closing tag through Eval, so this loop does not mistake that tag for
    // its own. A block without conditions gives 1 for [and] and 0 for [or].
    int32_t Block(bool all) {
        int32_t product = 1, sum = 0;
        std::string line;
        do {
            line = lines_[cursor_++];
            int32_t r = Eval(line);
            // Lines without a condition, such as the closing tag, give -1 and must stay out, or
            // they would flip the product's sign and lower the sum. Results 0, 1, 0 give product 0
            // and sum 1: [and] fails, [or] holds.
            if (r != -1) product *= r, sum += r;
        } while (!lines_[cursor_].empty() && Lower(line).find(all ? "[/and]" : "[/or]") == std::string::npos);
        return all ? product : sum > 0;
    }
    // Gives 1 for a fulfilled condition, 0 for an open one and -1 for a line without a known
    // keyword. "[/or]" does not contain "[or]", so closing tags fall through to -1. Keywords match
    // in any case here, while Goals looks for its tags in lower case.
    int32_t Eval(const std::string& line) {
        std::string l = Lower(line);
        int32_t result = -1;
        auto has = [&](const char* k) { return l.find(k) != std::string::npos; };
        if (has("[win]") || has("[lose]")) {
            // Takes a single line, so several conditions count together only inside an [and] or
            // [or] block.
            std::string next = lines_[cursor_++];
            result = Eval(next);
        }
        if (has("[and]")) result = Block(true);
        if (has("[or]")) result = Block(false);
        // Fulfilled when the number is no longer in the world; an object still waiting for its
        // delay counts as alive.
        if (has("[kill]")) result = world_.objects.count(Number(line, 6)) ? 0 : 1;
        // Counts objects in play, so a player left with nothing but delayed objects already counts
        // as deleted.
        if (has("[delete]")) result = world_.ObjectCount(Number(line, 8)) == 0;
        if (has("[take]")) {
            auto it = world_.objects.find(Number(line, 6));
            // A destroyed building is not found and so does not count as taken.
            result = it != world_.objects.end() && it->second.building && it->second.owner == world_.local;
        }
        // Holds without a look at the world, so inside [and] it leaves the product as it is.
        if (has("[protect]")) result = 1;
        // Reaching the amount is enough: 15000 fulfils [money]15000, 14999 does not.
        if (has("[money]")) result = Of(world_.money) >= Number(line, 7);
        if (has("[collecte]")) result = Of(world_.harvested) >= Number(line, 10);
        return result;
    }

    // Held by reference, so the world must outlive this object.
    const World& world_;
    std::vector<std::string> lines_;
    // The next line to read, shared by Goals, Block and Eval: an inner evaluation moves the outer
    // walk forward with it.
    size_t cursor_ = 0;
};

std::pair<int32_t, int32_t> Goals(const MapFile& map, const World& world) {
    return Conditions(map, world).Goals();
}

// Counts the different players that have a 900 line. The tests also use the result as the highest
// player number, so players must be numbered from 1 without gaps.
int32_t Players(const MapFile& map) {
    std::set<std::string> players;
    for (const mapfile::MapObjectLine& o : map.Objects)
        if (o.ItemId == "900") players.insert(o.Player);
    return static_cast<int32_t>(players.size());
}

// The object number of the first line with this type and player.
int32_t FirstOf(const MapFile& map, const char* type, const char* player) {
    for (size_t n = 1; n <= map.Objects.size(); ++n)
        if (map.Objects[n - 1].ItemId == type && map.Objects[n - 1].Player == player)
            return mapfile::MapObjectId(n);
    return 0;
}

// Compared with the folder listing position by position, so the names must stand in the order
// ListFolder returns.
const char* const kSkirmish[] = {"Duenenpass", "Felsenring", "Spicefelder", "Wuestensturm"};
const char* const kMissions[] = {"1-Landung", "2-Vorposten", "3-Spicekrieg", "4-Sandsturm", "5-Endkampf"};

TEST(ShippedMaps, TheMapFoldersHoldExactlyTheNineMaps) {
    rt::SetProgramFolderForTests(DataFolder());
    std::vector<std::string> skirmish = rt::ListFolder("KARTEN\\Sofortkampf", "*.karte");
    std::vector<std::string> missions = rt::ListFolder("KARTEN\\Mission", "*.karte");
    ASSERT_EQ(skirmish.size(), 4u);
    ASSERT_EQ(missions.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(skirmish[i], std::string(kSkirmish[i]) + ".karte");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(missions[i], std::string(kMissions[i]) + ".karte");
    // The 6 is the length of ".karte": "Wuestensturm.karte" has 18 characters, which leaves 12.
    for (const std::string& name : skirmish) EXPECT_LE(name.size() - 6, 24u);
}

TEST(ShippedMaps, EveryMapReadsBackWhollyAndPassesTheChecks) {
    rt::SetProgramFolderForTests(DataFolder());
    std::vector<mapmaker::ShippedMap> shipped = mapmaker::ShippedMaps();
    ASSERT_EQ(shipped.size(), 9u);
    for (const mapmaker::ShippedMap& s : shipped) {
        SCOPED_TRACE(s.Path);
        std::optional<std::string> bytes = rt::ReadWholeFile(s.Path);
        // The assertions end the test here because the lines below use the optional values.
        ASSERT_TRUE(bytes.has_value());
        std::optional<mapfile::ReadResult> read = mapfile::ReadMap(s.Path);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->Complete);
        // The build wrote what the generator makes now, and the writer gives the file's bytes again.
        EXPECT_EQ(read->Map, s.Map);
        EXPECT_EQ(mapfile::EncodeMap(read->Map), bytes);
        // Both checks report in text, so an empty string and an empty list mean no complaint.
        EXPECT_EQ(mapfile::CheckMap(read->Map, true), "");
        EXPECT_EQ(mapmaker::SurveyMap(read->Map), std::vector<std::string>{});

        const MapFile& m = read->Map;
        EXPECT_GE(m.Width, 40);
        EXPECT_LE(m.Width, 160);
        EXPECT_GE(m.Height, 40);
        EXPECT_LE(m.Height, 160);
        int32_t players = Players(m);
        EXPECT_GE(players, 2);
        EXPECT_LE(players, 4);
        ASSERT_EQ(m.TaskText.size(), 1u);
        EXPECT_FALSE(m.TaskText[0].empty());
        // The ticker shows "AUFGABE: " and the task on one line, well within the map view's 80 cells.
        EXPECT_LE(m.TaskText[0].size(), 55u);
    }
}

TEST(ShippedMaps, TheFirstMissionBeginsWithPlayerOnesStartAt39And58) {
    rt::SetProgramFolderForTests(DataFolder());
    std::optional<std::string> bytes = rt::ReadWholeFile("KARTEN\\Mission\\1-Landung.karte");
    ASSERT_TRUE(bytes.has_value());
    // Searching the raw bytes also fixes the line ends and the five-column, right-aligned numbers.
    // The section header in the pattern makes this the first object line.
    EXPECT_NE(bytes->find("\r\n{Objekte}\r\n  900   39   58    1    0\r\n"), std::string::npos);
    // The mission's script as the conditions' example has it.
    EXPECT_NE(bytes->find(
                  "<Befehle>\r\n[player]1\r\n [option]\r\n  [ki]0\r\n  [kapital]10000\r\n  [tech]\r\n"
                  " [/option]\r\n [win]\r\n  [delete]2\r\n [/win]\r\n [lose]\r\n  [or]\r\n   [delete]1\r\n"
                  "   [kill]100030\r\n   [kill]100040\r\n  [/or]\r\n [/lose]\r\n[/player]\r\n[player]2\r\n"),
              std::string::npos);
}

TEST(ShippedMaps, NobodyWinsOrLosesAtTheStartAndEachPlayerLosesWhenWipedOut) {
    for (const mapmaker::ShippedMap& s : mapmaker::ShippedMaps()) {
        SCOPED_TRACE(s.Path);
        World start = World::FromMap(s.Map);
        for (int32_t p = 1; p <= Players(s.Map); ++p) {
            World w = start;
            w.local = p;
            // Gives the player the largest [kapital] in the script, whoever it belongs to, so that
            // a money goal already covered by starting capital would show up as an early win.
            for (const std::string& line : s.Map.Script) {
                std::string t = Trim(line);
                if (t.rfind("[kapital]", 0) == 0)
                    w.money[p] = std::max(w.money[p], rt::ParseDecimal(t.substr(9)));
            }
            EXPECT_EQ(Goals(s.Map, w), (std::pair<int32_t, int32_t>{0, 0})) << "player " << p;
            World gone = w;
            gone.RemovePlayer(p);
            // Looks at the lose half alone; the win half is left open here.
            EXPECT_EQ(Goals(s.Map, gone).second, 1) << "player " << p;
        }
    }
}

TEST(ShippedMaps, SkirmishPlayersWinWhenAllOthersAreGone) {
    for (const mapmaker::ShippedMap& s : mapmaker::ShippedMaps()) {
        if (s.Path.find("Sofortkampf") == std::string::npos) continue;
        SCOPED_TRACE(s.Path);
        int32_t players = Players(s.Map);
        for (int32_t p = 1; p <= players; ++p) {
            World w = World::FromMap(s.Map);
            w.local = p;
            // Every other player but one gone: no win yet; the last one gone: won.
            int32_t last = p == players ? 1 : players;
            // With four players and p = 2, last is 4: players 1 and 3 go first, then 4. With two
            // players this loop removes nobody.
            for (int32_t q = 1; q <= players; ++q)
                if (q != p && q != last) w.RemovePlayer(q);
            EXPECT_EQ(Goals(s.Map, w), (std::pair<int32_t, int32_t>{0, 0})) << "player " << p;
            w.RemovePlayer(last);
            EXPECT_EQ(Goals(s.Map, w), (std::pair<int32_t, int32_t>{1, 0})) << "player " << p;
        }
    }
}

TEST(ShippedMaps, MissionGoals) {
    std::map<std::string, MapFile> maps;
    for (mapmaker::ShippedMap& s : mapmaker::ShippedMaps()) maps[s.Path] = std::move(s.Map);
    using Goal = std::pair<int32_t, int32_t>;

    const MapFile& landung = maps["KARTEN\\Mission\\1-Landung.karte"];
    {
        World w = World::FromMap(landung);
        EXPECT_EQ(FirstOf(landung, "1200", "1"), 100030);
        EXPECT_EQ(FirstOf(landung, "1300", "1"), 100040);
        // Each outcome gets its own copy of the start world, so one loss cannot cause another.
        World lostFactory = w, lostIncinerator = w, won = w;
        lostFactory.objects.erase(100030);
        lostIncinerator.objects.erase(100040);
        won.RemovePlayer(2);
        // The erased 100030 makes its [kill] 1, so the [or] block's sum is 1 and lose is 1. Player
        // 2 still has objects, so [delete]2 keeps win at 0.
        EXPECT_EQ(Goals(landung, lostFactory), (Goal{0, 1}));
        EXPECT_EQ(Goals(landung, lostIncinerator), (Goal{0, 1}));
        EXPECT_EQ(Goals(landung, won), (Goal{1, 0}));
    }

    const MapFile& vorposten = maps["KARTEN\\Mission\\2-Vorposten.karte"];
    {
        int32_t radar = FirstOf(vorposten, "1410", "2");
        // Needed before the index below, which would silently add an object under the number 0.
        ASSERT_NE(radar, 0);
        World w = World::FromMap(vorposten);
        World taken = w, destroyed = w, enemyGone = w;
        taken.objects[radar].owner = 1;
        destroyed.objects.erase(radar);
        enemyGone.RemovePlayer(2);
        EXPECT_EQ(Goals(vorposten, taken), (Goal{1, 0}));
        EXPECT_EQ(Goals(vorposten, destroyed), (Goal{0, 1}));
        EXPECT_EQ(Goals(vorposten, enemyGone), (Goal{0, 1}));  // the radar went with them
    }

    const MapFile& spicekrieg = maps["KARTEN\\Mission\\3-Spicekrieg.karte"];
    {
        World w = World::FromMap(spicekrieg);
        // Each amount is tested one below its threshold while the other is met, which shows that
        // both are needed.
        w.harvested[1] = 20000;
        w.money[1] = 14999;
        EXPECT_EQ(Goals(spicekrieg, w), (Goal{0, 0}));
        w.money[1] = 15000;
        EXPECT_EQ(Goals(spicekrieg, w), (Goal{1, 0}));
        w.harvested[1] = 19999;
        EXPECT_EQ(Goals(spicekrieg, w), (Goal{0, 0}));
    }

    const MapFile& sandsturm = maps["KARTEN\\Mission\\4-Sandsturm.karte"];
    {
        // A type not found gives 0, and erasing 0 changes nothing, so the expected win or loss
        // below would then fail.
        int32_t tanks = FirstOf(sandsturm, "1240", "2"), quads = FirstOf(sandsturm, "1230", "3"),
                lab = FirstOf(sandsturm, "1400", "1");
        World w = World::FromMap(sandsturm);
        World one = w, both = w, lostLab = w;
        one.objects.erase(tanks);
        both.objects.erase(tanks);
        both.objects.erase(quads);
        lostLab.objects.erase(lab);
        EXPECT_EQ(Goals(sandsturm, one), (Goal{0, 0}));
        EXPECT_EQ(Goals(sandsturm, both), (Goal{1, 0}));
        EXPECT_EQ(Goals(sandsturm, lostLab), (Goal{0, 1}));
        // The waves wait: the enemies' later objects are there from the start, with a delay.
        int32_t delayed = 0;
        for (const mapfile::MapObjectLine& o : sandsturm.Objects)
            delayed += o.Delay != "0" && o.Player != "1";
        EXPECT_GE(delayed, 6);
    }

    const MapFile& endkampf = maps["KARTEN\\Mission\\5-Endkampf.karte"];
    {
        World w = World::FromMap(endkampf);
        // With two of the three opponents gone there is no win yet; player 4 has to go as well.
        w.RemovePlayer(2);
        w.RemovePlayer(3);
        EXPECT_EQ(Goals(endkampf, w), (Goal{0, 0}));
        w.RemovePlayer(4);
        EXPECT_EQ(Goals(endkampf, w), (Goal{1, 0}));
    }
}

TEST(ShippedMaps, ComputerPlayersStartWithAVehicleAndMoney) {
    for (const mapmaker::ShippedMap& s : mapmaker::ShippedMaps()) {
        SCOPED_TRACE(s.Path);
        int32_t player = 0;
        std::map<int32_t, std::pair<int32_t, int32_t>> options;  // mask and money
        for (const std::string& line : s.Map.Script) {
            std::string t = Trim(line);
            // Options belong to the [player] line read last, so this must be set before the option
            // lines that follow it.
            if (t.rfind("[player]", 0) == 0) player = rt::ParseDecimal(t.substr(8));
            if (t.rfind("[ki]", 0) == 0) options[player].first = rt::ParseDecimal(t.substr(4));
            if (t.rfind("[kapital]", 0) == 0) options[player].second = rt::ParseDecimal(t.substr(9));
        }
        // If player 1 had no options, the index would add an entry with money 0, which fails the
        // minimum below.
        EXPECT_EQ(options[1].first, 0);
        int32_t computers = 0;
        for (auto [p, o] : options) {
            EXPECT_TRUE(o.first == 0 || o.first == 15) << p;
            EXPECT_GE(o.second, 5000) << p;
            computers += o.first == 15;
        }
        // A map with four players therefore needs three computer players.
        EXPECT_EQ(computers, Players(s.Map) - 1);
    }
}

}  // namespace
