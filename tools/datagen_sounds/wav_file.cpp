/*
 * Converts between 16-bit PCM samples and the bytes of a RIFF WAVE file. Encoding writes a fixed
 * 44-byte header and then the samples, low byte first. Decoding walks the chunks in file order,
 * remembers the format when it meets one and finishes at the first data chunk, so the format has
 * to come before the data.
 */
#include "tools/datagen_sounds/wav_file.h"

namespace sounds {
namespace {

// Shifts instead of copying memory, so the result does not depend on the machine's byte order:
// 88200 gives 88 58 01 00 in hex.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// The caller must make sure that four bytes exist at this offset. The cast to uint8_t stops bytes
// from 0x80 up from being sign-extended.
uint32_t GetU32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint32_t GetU16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

}  // namespace

std::string EncodeWav(const PcmSound& sound) {
    auto channels = static_cast<uint32_t>(sound.Channels);
    auto rate = static_cast<uint32_t>(sound.SampleRate);
    auto dataBytes = static_cast<uint32_t>(sound.Samples.size() * 2);
    std::string out = "RIFF";
    // The 36 bytes are "WAVE" (4), the format chunk with its header (24) and the header of the
    // data chunk (8).
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, channels * 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    // Two bytes per sample keep the data chunk even, so it needs no padding byte.
    for (int16_t s : sound.Samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<PcmSound> DecodeWav(std::string_view bytes) {
    // The size field of the RIFF header is not compared with the real length; the chunk sizes
    // below decide what is read.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<PcmSound> format;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = GetU32(bytes, at + 4);
        size_t body = at + 8;
        // The loop condition guarantees that body is not past the end, so the subtraction cannot
        // wrap around.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            // The size test comes first because the fields read below reach up to byte 16 of the
            // chunk.
            if (size < 16 || GetU16(bytes, body) != 1 || GetU16(bytes, body + 14) != 16) return std::nullopt;
            uint32_t channels = GetU16(bytes, body + 2);
            uint32_t rate = GetU32(bytes, body + 4);
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 192000) return std::nullopt;
            if (GetU16(bytes, body + 12) != channels * 2) return std::nullopt;
            format = PcmSound{static_cast<int32_t>(channels), static_cast<int32_t>(rate), {}};
        } else if (id == "data") {
            // Whole frames only: stereo needs a multiple of 4 bytes. A size of zero passes and
            // gives a sound without samples.
            if (!format || size % (2u * static_cast<uint32_t>(format->Channels)) != 0) return std::nullopt;
            format->Samples.resize(size / 2);
            for (size_t i = 0; i < format->Samples.size(); ++i)
                format->Samples[i] = static_cast<int16_t>(GetU16(bytes, body + 2 * i));
            return format;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace sounds
