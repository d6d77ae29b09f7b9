/*
 * Checks the WAV encoder and decoder against each other and against fixed byte offsets. One small
 * stereo sound is encoded in each test; the file is then read back as it is, with an extra chunk
 * inserted, or with bytes changed or cut off. The offsets rely on the encoder's layout of a
 * 44-byte header followed directly by the samples.
 */
#include "tools/datagen_sounds/wav_file.h"

#include <gtest/gtest.h>

namespace {

using sounds::DecodeWav;
using sounds::EncodeWav;
using sounds::PcmSound;

// Three frames of two samples, 12 data bytes in all. The values include both ends of the 16-bit
// range, so sign or byte-order mistakes change the result.
PcmSound Stereo() {
    return {2, 22050, {0, 1, -32768, 32767, 1234, -4321}};
}

TEST(WavFile, WritesTheCanonicalHeaderAndReadsItBack) {
    std::string file = EncodeWav(Stereo());
    ASSERT_EQ(file.size(), 44u + 12u);
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(static_cast<uint8_t>(file[4]), 36 + 12);
    EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(file[22], 2);                           // channels
    EXPECT_EQ(static_cast<uint8_t>(file[28]), 0x88);  // byte rate 88200 = 0x015888
    EXPECT_EQ(static_cast<uint8_t>(file[29]), 0x58);
    EXPECT_EQ(static_cast<uint8_t>(file[30]), 0x01);
    EXPECT_EQ(file[32], 4);   // block align
    EXPECT_EQ(file[34], 16);  // bits
    EXPECT_EQ(file.substr(36, 4), "data");
    EXPECT_EQ(static_cast<uint8_t>(file[44 + 4]), 0x00);  // -32768, little-endian
    EXPECT_EQ(static_cast<uint8_t>(file[44 + 5]), 0x80);
    auto back = DecodeWav(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Channels, 2);
    EXPECT_EQ(back->SampleRate, 22050);
    EXPECT_EQ(back->Samples, Stereo().Samples);
}

TEST(WavFile, SkipsUnknownChunksWithTheirPadding) {
    std::string file = EncodeWav(Stereo());
    // The size field says 3, but the chunk takes 4 body bytes because of the padding. The explicit
    // lengths keep the zero bytes that a plain C string would lose.
    std::string list = std::string("LIST", 4) + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    file.insert(36, list);  // between "fmt " and "data"
    auto back = DecodeWav(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Samples, Stereo().Samples);
}

TEST(WavFile, RefusesDamagedFiles) {
    const std::string good = EncodeWav(Stereo());
    struct Damage {
        const char* what;
        size_t at;
        char value;
    };
    // Each entry changes one byte of a valid file. Byte 41 raises the data size from 12 to 268,
    // and byte 19 makes the format chunk huge. A data size of 10 still fits the file but is no
    // multiple of the 4-byte frame.
    const Damage damages[] = {
        {"not RIFF", 0, 'X'},
        {"not WAVE", 8, 'X'},
        {"not PCM", 20, 3},
        {"8-bit", 34, 8},
        {"no channels", 22, 0},
        {"block align", 32, 3},
        {"data beyond the end", 41, 1},
        {"fmt beyond the end", 19, 0x7F},
        {"partial frame", 40, 10},
    };
    for (const Damage& d : damages) {
        std::string bad = good;
        bad[d.at] = d.value;
        EXPECT_FALSE(DecodeWav(bad)) << d.what;
    }
    // The cuts fall before the end of the RIFF header, right after the format chunk's header,
    // inside the data chunk's header and one byte before the end.
    for (size_t cut : {size_t{0}, size_t{11}, size_t{20}, size_t{43}, good.size() - 1})
        EXPECT_FALSE(DecodeWav(good.substr(0, cut))) << cut;
    std::string noFormat = good;
    noFormat.replace(12, 4, "junk");  // the data chunk then has no format before it
    EXPECT_FALSE(DecodeWav(noFormat));
}

}  // namespace
