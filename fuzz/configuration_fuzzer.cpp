// The configuration file as a user may have left it: read, saved and read again.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/shell/config/configuration.h"
#include "runtime/core/preference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::Settings read = shell::ReadConfiguration(rt::PreferenceFile(bytes));

    // Whatever was read is saved so that reading the saved file gives the same settings and the same bytes.
    const std::string saved = shell::ConfigurationBytes(read);
    const game::Settings again = shell::ReadConfiguration(rt::PreferenceFile(saved));
    fuzz::Check(again == read, "saved settings read back the same");
    fuzz::Check(shell::ConfigurationBytes(again) == saved, "saving is a fixed point");
    return 0;
}
