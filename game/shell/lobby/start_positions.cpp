#include "game/shell/lobby/start_positions.h"

#include <optional>
#include <string>

#include "mapfile/map_file.h"
#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"

namespace shell {
namespace {

constexpr std::string_view kStartPoint = "  900";
constexpr size_t kField = 5;

int32_t Field(std::string_view line, size_t index) {
    const size_t at = index * kField;
    return at < line.size() ? rt::ParseDecimal(line.substr(at, kField)) : 0;
}

}  // namespace

void ReadStartPositions(play::World& world, std::string_view mapName) {
    if (!rt::IsPlainFileName(mapName)) return;
    const std::string path = "KARTEN\\" + std::string(mapName) + ".kam";
    if (!rt::FileExists(path)) {
        rt::File::Open(path, rt::File::Mode::Write);
        return;
    }
    const std::optional<uint64_t> size = rt::FileSize(path);
    if (!size || *size > mapfile::kMaxFileBytes) return;
    const std::optional<std::string> bytes = rt::ReadWholeFile(path);
    if (!bytes) return;
    for (rt::LineReader lines(*bytes); !lines.AtEnd();) {
        const std::string_view line = lines.Next();
        if (!line.starts_with(kStartPoint)) continue;
        const int32_t player = Field(line, 3);
        if (!play::IsPlayerNumber(player)) continue;
        world.Players[static_cast<size_t>(player)].StartX = Field(line, 1);
        world.Players[static_cast<size_t>(player)].StartY = Field(line, 2);
    }
}

}  // namespace shell
