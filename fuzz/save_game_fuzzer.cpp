// Save games as a damaged disk or a peer hands them over: what the reader accepts lies within the world's
// limits, saves, reads back the same and saves to the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/saved_world_checks.h"
#include "game/play/save/save_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<play::ParsedSaveGame> first = play::ParseSaveGame(bytes);
    if (!first) return 0;
    fuzz::CheckSavedWorldLimits(*first->Game, first->Values);

    const std::optional<std::string> saved = play::EncodeSaveGame(*first->Game, first->Values);
    fuzz::Check(saved.has_value(), "an accepted world saves");
    const std::optional<play::ParsedSaveGame> again = play::ParseSaveGame(*saved);
    fuzz::Check(again.has_value(), "what was saved reads back");
    fuzz::CheckSameSavedWorld(*first->Game, *again->Game);
    fuzz::Check(again->Values == first->Values, "the saved values read back the same");
    fuzz::Check(play::EncodeSaveGame(*again->Game, again->Values) == saved,
                "saving again gives the same bytes");
    return 0;
}
