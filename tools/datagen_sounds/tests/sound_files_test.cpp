// The music and the effects as the installation image holds them.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/files.h"
#include "tools/datagen_sounds/tests/image_checks.h"
#include "tools/datagen_sounds/wav_file.h"

namespace {

using namespace sounds::testing;

struct Expected {
    const char* Name;
    double MinSeconds, MaxSeconds;
};
const Expected kEffects[] = {
    {"bib.wav", 0.005, 0.025}, {"siu.wav", 0.1, 0.2},     {"klick.wav", 0.02, 0.06},
    {"Explo0.wav", 0.7, 1.3},  {"Explo1.wav", 0.7, 1.3},  {"Explo2.wav", 1.2, 2.0},
    {"Explo3.wav", 2.0, 3.2},  {"Schrei1.wav", 0.5, 0.9}, {"Schrei2.wav", 0.5, 0.9},
    {"MG.wav", 0.1, 0.2},      {"Kugel.wav", 0.2, 0.4},   {"Laser.wav", 0.2, 0.4},
    {"Rakete.wav", 0.4, 0.8},  {"Plasma.wav", 0.3, 0.5},  {"Ionen.wav", 0.3, 0.5},
    {"Spice.wav", 0.3, 0.5},   {"Hammer.wav", 0.15, 0.3}, {"SpiceExplo.wav", 0.2, 0.4},
};

std::optional<sounds::PcmSound> Load(const std::filesystem::path& path) {
    auto bytes = rt::ReadWholeFile(path.string());
    if (!bytes) return std::nullopt;
    return sounds::DecodeWav(*bytes);
}

TEST(SoundFiles, TheWavFoldersHoldExactlyTheShippedNames) {
    EXPECT_EQ(EntriesOf(WavFolder()), (std::set<std::string>{"Effekte", "HGM2.wav", "Sprache"}));
    std::set<std::string> effects;
    for (const Expected& e : kEffects) effects.insert(e.Name);
    EXPECT_EQ(EntriesOf(WavFolder() / "Effekte"), effects);
}

TEST(SoundFiles, EffectsAreShortCleanMonoPcm) {
    for (const Expected& e : kEffects) {
        SCOPED_TRACE(e.Name);
        auto sound = Load(WavFolder() / "Effekte" / e.Name);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->Channels, 1);
        EXPECT_EQ(sound->SampleRate, 22050);
        double seconds = static_cast<double>(sound->Samples.size()) / 22050;
        EXPECT_GE(seconds, e.MinSeconds);
        EXPECT_LE(seconds, e.MaxSeconds);
        int peak = PeakOf(sound->Samples);
        EXPECT_GT(peak, 32767 * 3 / 10);  // audible beside the music
        EXPECT_LT(peak, 32767 * 95 / 100);
        EXPECT_LE(LongestClipRun(sound->Samples, 1), 1);
        // Starting and stopping at rest: a sound cut off mid-wave clicks on every restart.
        EXPECT_LT(std::abs(sound->Samples.front()), 1000);
        EXPECT_LT(std::abs(sound->Samples.back()), 200);
    }
}

TEST(SoundFiles, MusicIsAStereoLoopWhoseEndJoinsItsStart) {
    auto music = Load(WavFolder() / "HGM2.wav");
    ASSERT_TRUE(music);
    ASSERT_EQ(music->Channels, 2);
    EXPECT_EQ(music->SampleRate, 22050);
    size_t frames = music->Samples.size() / 2;
    EXPECT_GE(frames, 40u * 22050);
    EXPECT_LE(frames, 60u * 22050);
    EXPECT_GT(PeakOf(music->Samples), 32767 / 2);
    EXPECT_LE(LongestClipRun(music->Samples, 2), 1);

    // Read as a ring, the curve must bend no more at the last frame and the first than anywhere in the
    // 100 ms around them (a cut shows in the second difference even in slow pad notes), and the music must
    // really play there: no fade to silence hides the seam.
    auto at = [&](long frame, int channel) {
        long n = static_cast<long>(frames);
        return static_cast<int>(music->Samples[static_cast<size_t>(((frame % n + n) % n) * 2 + channel)]);
    };
    auto bend = [&](long f, int c) { return std::abs(at(f + 1, c) - 2 * at(f, c) + at(f - 1, c)); };
    const long kAround = 2205;
    for (int c = 0; c < 2; ++c) {
        int largestBend = 0;
        double energy = 0;
        for (long f = -kAround; f < kAround; ++f) {
            if (f != -1 && f != 0) largestBend = std::max(largestBend, bend(f, c));
            energy += static_cast<double>(at(f, c)) * at(f, c);
        }
        EXPECT_LE(std::max(bend(-1, c), bend(0, c)), largestBend) << "channel " << c;
        EXPECT_GT(std::sqrt(energy / (2 * kAround)), 300) << "channel " << c;
    }
}

}  // namespace
