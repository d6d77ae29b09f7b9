#include "mapfile/map_file.h"

#include <algorithm>
#include <initializer_list>

#include "runtime/core/decimal.h"
#include "runtime/core/files.h"

namespace mapfile {
namespace {

constexpr std::string_view kInfos = "{INFOS}";
constexpr std::string_view kTaskStart = "<Aufgabe>";
constexpr std::string_view kTaskEnd = "</Aufgabe>";
constexpr std::string_view kBackgroundStart = "<Hintergrundinfo>";
constexpr std::string_view kBackgroundEnd = "</Hintergrundinfo>";
constexpr std::string_view kMap = "{KARTE}";
constexpr std::string_view kObjects = "{Objekte}";
constexpr std::string_view kTasks = "{Aufgaben}";
constexpr std::string_view kScriptStart = "<Befehle>";
constexpr std::string_view kScriptEnd = "</Befehle>";
constexpr std::string_view kCrLf = "\r\n";

bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// The game finds the object block by the first "{Objekte}" line of the file, so the texts before it must
// not hold one; every reader ends a text block at its end marker.
void AppendBlock(std::string& out, const std::vector<std::string>& block,
                 std::initializer_list<std::string_view> markers) {
    std::vector<std::string> lines;
    for (const std::string& line : block)
        for (std::string& part : SplitLines(line)) lines.push_back(std::move(part));
    if (lines.empty()) lines.emplace_back();
    for (const std::string& line : lines) {
        if (std::find(markers.begin(), markers.end(), line) != markers.end()) out += ' ';
        out += line;
        out += kCrLf;
    }
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += kCrLf;
}

// A field of an object line: characters 5k + 1 to 5k + 5, without the blanks on its left.
std::string Field(std::string_view line, size_t k) {
    size_t start = k * kFieldWidth;
    if (start >= line.size()) return {};
    std::string_view field = line.substr(start, kFieldWidth);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    return std::string(field);
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : lines_(bytes) {}

    bool AtEnd() const { return lines_.AtEnd(); }
    // Whether a line was asked for after the last one.
    bool RanOut() const { return ranOut_; }

    // A fixed line, skipped by its position; false when it is missing or holds another text.
    bool Skip(std::string_view expected) { return Next() == expected && !ranOut_; }

    std::string_view Next() {
        ranOut_ = ranOut_ || lines_.AtEnd();
        return lines_.AtEnd() ? std::string_view() : lines_.Next();
    }

    // Lines up to the end marker or the end of the file; false when the marker was not found, lines were
    // dropped or there was none (the writer puts at least one line into every block).
    bool Block(std::string_view end, std::vector<std::string>& out) {
        bool kept = true;
        while (!lines_.AtEnd()) {
            std::string_view line = lines_.Next();
            if (line == end) return kept && !out.empty();
            if (out.size() < kMaxTextLines)
                out.emplace_back(line);
            else
                kept = false;
        }
        ranOut_ = true;
        return false;
    }

    // The number from the fifth character of "X : W" or "Y : H", within 40 to 160.
    bool Size(std::string_view prefix, int32_t& out) {
        std::string_view line = Next();
        int32_t value = rt::ParseDecimal(line.size() > prefix.size() ? line.substr(prefix.size()) : "");
        out = std::clamp(value, kMinSize, kMaxSize);
        return line.substr(0, prefix.size()) == prefix && out == value;
    }

  private:
    rt::LineReader lines_;
    bool ranOut_ = false;
};

}  // namespace

MapFile NewMap(int32_t width, int32_t height) {
    MapFile map;
    map.Width = std::clamp(width, kMinSize, kMaxSize);
    map.Height = std::clamp(height, kMinSize, kMaxSize);
    map.Ground.assign(static_cast<size_t>(map.Width * map.Height), '2');
    return map;
}

int32_t GroundCode(const MapFile& map, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= map.Width || y >= map.Height) return 0;
    size_t at = static_cast<size_t>(x) * static_cast<size_t>(map.Height) + static_cast<size_t>(y);
    if (at >= map.Ground.size()) return 0;
    return static_cast<unsigned char>(map.Ground[at]) - '0';
}

void SetGroundCode(MapFile& map, int32_t x, int32_t y, int32_t code) {
    if (x < 0 || y < 0 || x >= map.Width || y >= map.Height) return;
    size_t at = static_cast<size_t>(x) * static_cast<size_t>(map.Height) + static_cast<size_t>(y);
    if (at < map.Ground.size()) map.Ground[at] = static_cast<char>('0' + code);
}

bool IsEmptyObjectLine(const MapObjectLine& line) {
    return line.ItemId.empty() && line.X.empty() && line.Y.empty() && line.Player.empty() &&
           line.Delay.empty();
}

std::string PadLeft5(std::string_view text) {
    std::string out;
    if (text.size() < kFieldWidth) out.assign(kFieldWidth - text.size(), ' ');
    out += text;
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '\0') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += kCrLf;
        out += lines[i];
    }
    return out;
}

std::optional<std::string> EncodeMap(const MapFile& map) {
    if (map.Width < kMinSize || map.Width > kMaxSize || map.Height < kMinSize || map.Height > kMaxSize)
        return std::nullopt;
    if (map.Ground.size() != static_cast<size_t>(map.Width * map.Height) || HasLineBreak(map.Ground))
        return std::nullopt;
    for (const MapObjectLine& o : map.Objects)
        for (const std::string* field : {&o.ItemId, &o.X, &o.Y, &o.Player, &o.Delay})
            if (field->size() > kFieldWidth || HasLineBreak(*field)) return std::nullopt;

    std::string out;
    AppendLine(out, kInfos);
    AppendLine(out, kTaskStart);
    AppendBlock(out, map.TaskText, {kTaskEnd, kObjects});
    AppendLine(out, kTaskEnd);
    AppendLine(out, kBackgroundStart);
    AppendBlock(out, map.BackgroundText, {kBackgroundEnd, kObjects});
    AppendLine(out, kBackgroundEnd);
    AppendLine(out, kMap);
    AppendLine(out, "X : " + std::to_string(map.Width));
    AppendLine(out, "Y : " + std::to_string(map.Height));
    AppendLine(out, map.Ground);
    AppendLine(out, kObjects);
    for (const MapObjectLine& o : map.Objects)
        AppendLine(
            out, PadLeft5(o.ItemId) + PadLeft5(o.X) + PadLeft5(o.Y) + PadLeft5(o.Player) + PadLeft5(o.Delay));
    AppendLine(out, kTasks);
    AppendLine(out, kScriptStart);
    AppendBlock(out, map.Script, {kScriptEnd});
    AppendLine(out, kScriptEnd);
    return out;
}

bool WriteMap(std::string_view path, const MapFile& map) {
    std::optional<std::string> bytes = EncodeMap(map);
    return bytes && rt::WriteFileAtomically(path, *bytes);
}

std::optional<ReadResult> ParseMap(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    ReadResult result;
    MapFile& map = result.Map;
    Reader in(bytes);
    bool complete = in.Skip(kInfos);
    complete = in.Skip(kTaskStart) && complete;
    complete = in.Block(kTaskEnd, map.TaskText) && complete;
    complete = in.Skip(kBackgroundStart) && complete;
    complete = in.Block(kBackgroundEnd, map.BackgroundText) && complete;
    // The writer shifts a text line "{Objekte}" by a blank, since the game would take it for the objects.
    auto holdsObjects = [](const std::vector<std::string>& text) {
        return std::find(text.begin(), text.end(), kObjects) != text.end();
    };
    complete = !holdsObjects(map.TaskText) && !holdsObjects(map.BackgroundText) && complete;
    complete = in.Skip(kMap) && complete;
    complete = in.Size("X : ", map.Width) && complete;
    complete = in.Size("Y : ", map.Height) && complete;

    size_t cells = static_cast<size_t>(map.Width * map.Height);
    std::string_view grid = in.Next();
    complete = grid.size() == cells && complete;
    map.Ground.assign(grid.substr(0, cells));
    map.Ground.resize(cells, '0');

    complete = in.Skip(kObjects) && complete;
    bool objectsEnd = false;
    while (!in.AtEnd()) {
        std::string_view line = in.Next();
        if (line == kTasks) {
            objectsEnd = true;
            break;
        }
        if (map.Objects.size() >= kMaxObjectLines || line.size() > 5 * kFieldWidth) complete = false;
        if (map.Objects.size() >= kMaxObjectLines) continue;
        map.Objects.push_back(
            {Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3), Field(line, 4)});
    }
    complete = objectsEnd && complete;
    complete = in.Skip(kScriptStart) && complete;
    complete = in.Block(kScriptEnd, map.Script) && complete;
    result.Complete = complete && in.AtEnd();
    result.Whole = objectsEnd && !in.RanOut();
    return result;
}

std::optional<ReadResult> ReadMap(std::string_view path) {
    std::optional<uint64_t> size = rt::FileSize(path);
    if (!size || *size > kMaxFileBytes) return std::nullopt;
    std::optional<std::string> bytes = rt::ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return ParseMap(*bytes);
}

}  // namespace mapfile
