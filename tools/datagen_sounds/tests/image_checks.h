// Helpers of the tests that look at the sounds in the installation image.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace sounds::testing {

inline std::filesystem::path WavFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    return std::filesystem::path(image ? image : "") / "DATEN" / "WAV";
}

// Exact names, case included.
inline std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.insert(e.path().filename().string());
    return names;
}

inline int PeakOf(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The longest run of samples (of one channel) stuck at the same value near full scale: clipping.
inline int LongestClipRun(const std::vector<int16_t>& samples, int channels) {
    int longest = 0;
    for (int c = 0; c < channels; ++c) {
        int run = 0;
        for (size_t i = static_cast<size_t>(c); i < samples.size(); i += static_cast<size_t>(channels)) {
            bool loud = std::abs(static_cast<int>(samples[i])) >= 32000;
            bool same = i >= static_cast<size_t>(channels) &&
                        samples[i] == samples[i - static_cast<size_t>(channels)];
            run = loud ? (same ? run + 1 : 1) : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace sounds::testing
