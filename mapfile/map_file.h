// The map file ".karte": briefing, background, size, ground, objects and task script. One reader and one
// writer, shared by the editor, the game and the tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapfile {

// W and H, in vertices.
constexpr int32_t kMinSize = 40;
constexpr int32_t kMaxSize = 160;
constexpr size_t kFieldWidth = 5;

// Limits of the reader: a larger file is refused; lines beyond the counts are dropped.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxTextLines = 10000;
constexpr size_t kMaxObjectLines = 10000;

// One object line: the texts of its five fields without the blanks on their left, as the editor's list
// shows them. They are the file's text, unchecked: a reader takes their numbers (rt::ParseDecimal) and
// checks the ranges before use. A line of the object block that holds no object (an empty line, or 25
// blanks) is kept with five empty fields: it places nothing, but it counts toward the object numbers of
// the lines after it.
struct MapObjectLine {
    std::string ItemId, X, Y, Player, Delay;
    bool operator==(const MapObjectLine&) const = default;
};

struct MapFile {
    std::vector<std::string> TaskText;  // the lines between "<Aufgabe>" and "</Aufgabe>"
    std::vector<std::string> BackgroundText;
    int32_t Width = 50;   // W
    int32_t Height = 50;  // H
    // W*H bytes, vertex (x, y) at x*H + y, each "0" + the vertex's TerrainKind code; other bytes are kept.
    std::string Ground;
    std::vector<MapObjectLine> Objects;
    std::vector<std::string> Script;  // the lines between "<Befehle>" and "</Befehle>"
    bool operator==(const MapFile&) const = default;
};

// A map of W x H Sand vertices with nothing on it.
MapFile NewMap(int32_t width, int32_t height);

// The ObjectId of the n-th object line (n from 1, start points included).
constexpr int32_t MapObjectId(size_t n) {
    return 100000 + 10 * static_cast<int32_t>(n);
}

// The ground code of vertex (x, y); 0 outside the map.
int32_t GroundCode(const MapFile& map, int32_t x, int32_t y);
// Vertices outside the map are left alone.
void SetGroundCode(MapFile& map, int32_t x, int32_t y, int32_t code);

// An object line that holds no object: every field empty.
bool IsEmptyObjectLine(const MapObjectLine& line);

// Blanks on the left up to five characters; a longer text stays as it is.
std::string PadLeft5(std::string_view text);

// A text field's content as lines: CR LF, a lone CR, a lone LF and a zero byte each end a line, so the
// lines hold none of them. An empty text is one empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The lines joined by CR LF, as a text field holds them.
std::string JoinLines(const std::vector<std::string>& lines);

// The file's bytes. Each text block holds at least one line; a text line that equals a line that would end
// or shift a block for the readers ("</Aufgabe>", "</Hintergrundinfo>", "</Befehle>", and "{Objekte}"
// before the objects) is written with one blank in front. Nothing is written for a map that no reader
// could read back as it is: W or H outside 40..160, a ground of other than W*H bytes or with a line
// break, an object field longer than five characters or with a line break.
std::optional<std::string> EncodeMap(const MapFile& map);
// Replaces the file at path (a program path) only when the whole map was written; false on any failure.
bool WriteMap(std::string_view path, const MapFile& map);

struct ReadResult {
    MapFile Map;
    // False when the file is not as the writer lays it out: a fixed line missing or out of place, a block
    // without its end or without a line, a text line "{Objekte}" before the objects, a size outside 40..160
    // (clamped), a ground line of other than W*H bytes (missing vertices read as "0"), an object line beyond
    // 25 characters (cut) or lines beyond the limits (dropped).
    bool Complete = false;
    // False when the file ends before the end of its last block: cut short, or no map file at all.
    bool Whole = false;
};

// Reads the blocks by their position, as the editor does. Nothing for a file beyond kMaxFileBytes.
std::optional<ReadResult> ParseMap(std::string_view bytes);
// Nothing when the file cannot be read or is beyond kMaxFileBytes.
std::optional<ReadResult> ReadMap(std::string_view path);

}  // namespace mapfile
