// 16-bit PCM WAV files: the format of every effect and of the music.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

struct PcmSound {
    int32_t Channels = 1;
    int32_t SampleRate = 22050;
    std::vector<int16_t> Samples;  // interleaved frames
};

std::string EncodeWav(const PcmSound& sound);
// Reads a RIFF WAVE file with 16-bit PCM data; unknown chunks are skipped. Anything else, and every chunk
// that reaches past the end of the bytes, gives nothing.
std::optional<PcmSound> DecodeWav(std::string_view bytes);

}  // namespace sounds
