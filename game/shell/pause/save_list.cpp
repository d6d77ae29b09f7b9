#include "game/shell/pause/save_list.h"

#include <algorithm>

#include "game/play/save/save_game.h"
#include "runtime/core/paths.h"

namespace shell {
namespace {

constexpr std::string_view kExtension = ".sav";

std::string_view SaveNameOf(std::string_view file) {
    return file.substr(0, file.size() - kExtension.size());
}

}  // namespace

void ListSaveGames(std::vector<std::string>& files) {
    files = rt::ListFolder("SAVE", "*.sav");
    std::erase_if(files, [](const std::string& file) { return !play::IsSaveName(SaveNameOf(file)); });
}

std::string_view SaveListLine(std::span<const std::string> files, int32_t offset, int32_t line) {
    const int64_t index = int64_t{offset} + line - 1;
    if (index < 0 || index >= static_cast<int64_t>(files.size())) return {};
    return SaveNameOf(files[static_cast<size_t>(index)]);
}

bool SaveListHolds(std::span<const std::string> files, std::string_view saveName) {
    return std::any_of(files.begin(), files.end(), [saveName](std::string_view file) {
        return file.size() == saveName.size() + kExtension.size() && file.starts_with(saveName) &&
               file.ends_with(kExtension);
    });
}

}  // namespace shell
