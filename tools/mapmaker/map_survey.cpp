#include "tools/mapmaker/map_survey.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "mapfile/map_checks.h"
#include "runtime/core/decimal.h"
#include "tools/mapmaker/ground_painter.h"
#include "tools/mapmaker/map_builder.h"

namespace mapmaker {
namespace {

struct Object {
    int32_t id, x, y, player, delay;
};

// Keeps the order of the map's lines, because messages name an object by its position plus one.
std::vector<Object> Objects(const mapfile::MapFile& map) {
    std::vector<Object> out;
    for (const mapfile::MapObjectLine& o : map.Objects)
        out.push_back({rt::ParseDecimal(o.ItemId), rt::ParseDecimal(o.X), rt::ParseDecimal(o.Y),
                       rt::ParseDecimal(o.Player), rt::ParseDecimal(o.Delay)});
    return out;
}

// Cell (x, y) has the vertices (x - 1, y - 1) to (x, y) as corners, so cells start at 1. A width
// of 64 vertices gives cells 1 to 63.
bool InsideCells(const mapfile::MapFile& map, int32_t x, int32_t y) {
    return x >= 1 && y >= 1 && x <= map.Width - 1 && y <= map.Height - 1;
}

size_t Index(const mapfile::MapFile& map, int32_t x, int32_t y) {
    return static_cast<size_t>(x) * static_cast<size_t>(map.Height) + static_cast<size_t>(y);
}

// Reads all four corners without a range test, so the cell must already be known to lie inside the
// map.
bool CellHas(const mapfile::MapFile& map, int32_t x, int32_t y, int32_t kind) {
    return mapfile::GroundCode(map, x - 1, y - 1) == kind || mapfile::GroundCode(map, x, y - 1) == kind ||
           mapfile::GroundCode(map, x - 1, y) == kind || mapfile::GroundCode(map, x, y) == kind;
}

// The lines of the script that the game keeps, with the blanks at their ends removed.
std::vector<std::string> ScriptLines(const mapfile::MapFile& map) {
    std::vector<std::string> out;
    for (const std::string& line : map.Script) {
        // Testing for an empty result first makes line[0] valid. The '<' is looked for in the
        // untrimmed line, so a line with a blank before it is kept.
        std::string_view t = rt::TrimBlanks(line);
        if (!t.empty() && line[0] != '<') out.emplace_back(t);
    }
    return out;
}

void SurveyScript(const mapfile::MapFile& map, int32_t players, std::vector<std::string>& problems) {
    std::vector<std::string> lines = ScriptLines(map);
    if (lines.size() > kMaxScriptLines) problems.push_back("the script is longer than 64 lines");
    for (int32_t p = 1; p <= players; ++p) {
        auto open = std::find(lines.begin(), lines.end(), "[player]" + std::to_string(p));
        if (open == lines.end()) {
            problems.push_back("player " + std::to_string(p) + " has no script block");
            continue;
        }
        // If the closing line is absent, the block runs to the end of the script.
        auto close = std::find(open, lines.end(), "[/player]");
        std::set<std::string> seen;
        // Option keys match as prefixes because values can follow them, as in "[kapital]500";
        // goals must match the whole line. A goal directly followed by a closing tag such as
        // "[/win]" counts as absent. Lines are never empty here, so looking at their first two
        // characters stays in range.
        for (auto it = open; it != close; ++it) {
            for (const char* key : {"[ki]", "[kapital]", "[tech]"})
                if (it->rfind(key, 0) == 0) seen.insert(key);
            // A goal needs a condition on the line after it.
            for (const char* key : {"[win]", "[lose]"})
                if (*it == key && it + 1 != close && it[1].front() == '[' && it[1][1] != '/')
                    seen.insert(key);
        }
        for (const char* key : {"[ki]", "[kapital]", "[tech]", "[win]", "[lose]"})
            if (!seen.count(key)) problems.push_back("player " + std::to_string(p) + " lacks " + key);
    }
}

}  // namespace

// One Stein corner is enough to close a cell. The range test has to stand first, since it protects
// the corner reads.
bool IsOpenCell(const mapfile::MapFile& map, int32_t x, int32_t y) {
    return InsideCells(map, x, y) && !CellHas(map, x, y, kStein);
}

bool IsPlainErde(const mapfile::MapFile& map, int32_t x, int32_t y) {
    return InsideCells(map, x, y) && mapfile::GroundCode(map, x - 1, y - 1) == kErde &&
           mapfile::GroundCode(map, x, y - 1) == kErde && mapfile::GroundCode(map, x - 1, y) == kErde &&
           mapfile::GroundCode(map, x, y) == kErde;
}

// Steps go to the four direct neighbours, not diagonally. A value of -1 means not reached, and if
// the start cell itself is closed, all values stay -1.
std::vector<int32_t> Distances(const mapfile::MapFile& map, int32_t x, int32_t y) {
    std::vector<int32_t> distance(static_cast<size_t>(map.Width * map.Height), -1);
    if (!IsOpenCell(map, x, y)) return distance;
    std::deque<std::pair<int32_t, int32_t>> queue{{x, y}};
    distance[Index(map, x, y)] = 0;
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int32_t nx = cx + dx, ny = cy + dy;
            if (!IsOpenCell(map, nx, ny) || distance[Index(map, nx, ny)] >= 0) continue;
            // The distance is set when a cell enters the queue, not when it leaves, so no cell is
            // queued twice.
            distance[Index(map, nx, ny)] = distance[Index(map, cx, cy)] + 1;
            queue.emplace_back(nx, ny);
        }
    }
    return distance;
}

std::vector<std::string> SurveyMap(const mapfile::MapFile& map) {
    std::vector<std::string> problems;
    std::string report = mapfile::CheckMap(map, true);
    if (!report.empty()) problems.push_back("the checks report: " + report);

    std::vector<Object> objects = Objects(map);
    std::map<int32_t, Object> starts;
    std::map<int32_t, Object> vehicles;
    // Remembers which line first claimed a cell, so that an overlap can name both lines.
    std::map<std::pair<int32_t, int32_t>, size_t> taken;  // cell -> object line, start points aside
    for (size_t i = 0; i < objects.size(); ++i) {
        const Object& o = objects[i];
        std::string name = "object line " + std::to_string(i + 1);
        if (o.player < 1 || o.player > 4) problems.push_back(name + " has no player from 1 to 4");
        if (o.id == kStartPoint) {
            if (starts.count(o.player)) problems.push_back(name + " is a second start point");
            starts[o.player] = o;
            if (!IsOpenCell(map, o.x, o.y)) problems.push_back(name + ": a start point on closed ground");
            // Start points never enter the taken cells, so a unit may stand on one without a
            // message.
            continue;
        }
        // Keeps only the first vehicle per player that is present without delay; the building room
        // is measured around that one.
        if (o.id == 2001 && o.delay == 0 && !vehicles.count(o.player)) vehicles[o.player] = o;
        int32_t size = std::max(FootprintSize(o.id), 1);
        bool ground = true;
        for (int32_t x = o.x; x < o.x + size; ++x)
            for (int32_t y = o.y; y < o.y + size; ++y) {
                ground = ground && (FootprintSize(o.id) ? IsPlainErde(map, x, y) : IsOpenCell(map, x, y));
                // The given position is the corner with the lowest coordinates: a building of size
                // 3 at (10, 10) claims cells 10 to 12 both ways. The first owner stays recorded
                // when a cell is claimed again.
                auto [it, fresh] = taken.emplace(std::pair{x, y}, i + 1);
                if (!fresh)
                    problems.push_back(name + " shares a cell with object line " +
                                       std::to_string(it->second));
            }
        if (!ground) problems.push_back(name + " stands on ground it cannot use");
    }

    auto playerCount = static_cast<int32_t>(starts.size());
    if (playerCount < 2 || playerCount > 4) problems.push_back("the map needs 2 to 4 players");
    // Catches gaps: start points for players 1, 2 and 4 give a count of 3, and player 3 is then
    // found absent.
    for (int32_t p = 1; p <= playerCount; ++p)
        if (!starts.count(p)) problems.push_back("the players are not numbered from 1");

    int32_t spice = 0;
    // Counts vertices, not cells, so the limit per player is in vertices too.
    for (int32_t x = 0; x < map.Width; ++x)
        for (int32_t y = 0; y < map.Height; ++y) spice += mapfile::GroundCode(map, x, y) == kSpice;
    if (spice < kSpicePerPlayer * playerCount) problems.push_back("too little spice");

    for (auto [p, start] : starts) {
        std::string who = "player " + std::to_string(p);
        auto vehicle = vehicles.find(p);
        if (vehicle == vehicles.end()) {
            problems.push_back(who + " has no construction vehicle from the start");
        } else {
            const Object& v = vehicle->second;
            // The square holds the largest footprint shifted by up to kSiteReach cells in every
            // direction, so its side is 2 * kSiteReach + kLargestFootprint. The limits also leave
            // the outermost row of cells on each side free. They are tested first so that the
            // loops are skipped for a square that does not fit.
            bool room = v.x - kSiteReach >= 2 && v.x + kSiteReach + kLargestFootprint <= map.Width - 1 &&
                        v.y - kSiteReach >= 2 && v.y + kSiteReach + kLargestFootprint <= map.Height - 1;
            for (int32_t x = v.x - kSiteReach; room && x < v.x + kSiteReach + kLargestFootprint; ++x)
                for (int32_t y = v.y - kSiteReach; y < v.y + kSiteReach + kLargestFootprint; ++y)
                    room = room && IsPlainErde(map, x, y);
            if (!room) problems.push_back(who + " has no plain Erde around its construction vehicle");
        }
        std::vector<int32_t> distance = Distances(map, start.x, start.y);
        // Gives -1 for positions outside the map as well, so objects with wild coordinates count
        // as unreachable instead of indexing past the vector.
        auto steps = [&](int32_t x, int32_t y) {
            return InsideCells(map, x, y) ? distance[Index(map, x, y)] : -1;
        };
        // The player's own start is included. It has distance 0, unless it lies on closed ground,
        // where every player is reported as unreachable.
        for (auto [q, other] : starts)
            if (steps(other.x, other.y) < 0)
                problems.push_back(who + " cannot reach player " + std::to_string(q));
        int32_t nearest = -1;
        // Finds the closest reachable cell with at least one spice corner; nearest stays -1 if
        // there is none.
        for (int32_t x = 1; x < map.Width; ++x)
            for (int32_t y = 1; y < map.Height; ++y) {
                int32_t d = steps(x, y);
                if (d >= 0 && CellHas(map, x, y, kSpice) && (nearest < 0 || d < nearest)) nearest = d;
            }
        if (nearest < 0 || nearest > kMaxSpiceDistance)
            problems.push_back(who + " has no spice near its start");
        // Footprint 0 selects everything that is not a building, including units that arrive with
        // a delay.
        for (const Object& o : objects)
            if (o.player == p && FootprintSize(o.id) == 0 && steps(o.x, o.y) < 0)
                problems.push_back(who + " has a unit that cannot reach its start");
    }
    SurveyScript(map, playerCount, problems);
    return problems;
}

}  // namespace mapmaker
