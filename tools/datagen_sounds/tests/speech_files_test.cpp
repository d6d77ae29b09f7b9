// The spoken replies and notices: MP3 files that decode to German speech of a sensible length.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <vector>

#include "tools/datagen_sounds/tests/image_checks.h"

namespace {

using namespace sounds::testing;

// Base names without the extension; both tests add ".MP3" themselves. A new recording needs its
// name here and a higher count in the folder test.
const char* const kSpeech[] = {
    "Was_ist",
    "Jaaa",
    "Worum_gehts",
    "Was_soll_ich_machen",
    "Jawohl_Sir",
    "Bin_auf_dem_Weg",
    "Sofort",
    "Wie_soll_ich_da_hinkommen",
    "Ich_tue_was_ich_kann",
    "Einer_muss_es_ja_machen",
    "Schon_dabei",
    "Das_ist_nicht_moeglich",
    "Wird_ausgebildet",
    "Wird_gebaut",
    "Wird_erforscht",
    "Neue_Einheit_verfuegbar",
    "Neue_Einheit_fertiggestellt",
    "Gebaeude_fertig",
    "Neue_Waffe_erforscht",
    "Neue_Einheit_erforscht",
    "Neue_Technologie_erforscht",
    "Technologie_verbessert",
    "Abgebrochen",
    "Gebaeude_unter_Beschuss",
    "Wir_werden_angegriffen",
    "Gebaeude_Verloren",
    "Einheit_Verloren",
};

struct Decoded {
    long Rate = 0;
    int Channels = 0;
    int Bitrate = 0;  // kbit/s of the first frame
    std::vector<int16_t> Samples;
};

// Opens the file, fixes the format, then reads until the library reports the end. On false, out
// may already hold some of the values or samples, so callers must check the result first.
bool Decode(const std::string& path, Decoded& out) {
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return false;
    bool ok = mpg123_open(mh, path.c_str()) == MPG123_OK;
    int encoding = 0;
    // The format has to be known before the loop, which joins bytes in pairs and so only works for
    // signed 16-bit output.
    ok = ok && mpg123_getformat(mh, &out.Rate, &out.Channels, &encoding) == MPG123_OK &&
         encoding == MPG123_ENC_SIGNED_16;
    mpg123_frameinfo info{};
    ok = ok && mpg123_info(mh, &info) == MPG123_OK;
    out.Bitrate = info.bitrate;
    std::vector<unsigned char> chunk(8192);
    while (ok) {
        size_t got = 0;
        int r = mpg123_read(mh, chunk.data(), chunk.size(), &got);
        // Joins two bytes with the low one first: 0x34, 0x12 becomes 0x1234. The bound i + 1 < got
        // keeps the pair inside the bytes received.
        for (size_t i = 0; i + 1 < got; i += 2)
            out.Samples.push_back(static_cast<int16_t>(chunk[i] | (chunk[i + 1] << 8)));
        // Checked only after the samples are stored, because the read that reports the end can
        // still deliver data.
        if (r == MPG123_DONE) break;
        ok = r == MPG123_OK || r == MPG123_NEW_FORMAT;
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return ok;
}

TEST(SpeechFiles, TheSpeechFolderHoldsExactlyTheShippedNames) {
    std::set<std::string> names;
    for (const char* n : kSpeech) names.insert(std::string(n) + ".MP3");
    // A name listed twice would collapse in the set and show up here as a count below 27.
    EXPECT_EQ(names.size(), 27u);
    EXPECT_EQ(EntriesOf(WavFolder() / "Sprache"), names);
}

TEST(SpeechFiles, EveryReplyDecodesToClearMonoSpeech) {
    for (const char* name : kSpeech) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(Decode((WavFolder() / "Sprache" / (std::string(name) + ".MP3")).string(), d));
        EXPECT_EQ(d.Rate, 22050);
        EXPECT_EQ(d.Channels, 1);
        EXPECT_GE(d.Bitrate, 48);
        EXPECT_LE(d.Bitrate, 64);
        // One channel means one sample per frame, so the limits of 0.4 and 3.0 seconds stand for
        // 8820 and 66150 samples.
        double seconds = static_cast<double>(d.Samples.size()) / 22050;
        EXPECT_GE(seconds, 0.4);
        EXPECT_LE(seconds, 3.0);
        EXPECT_GT(PeakOf(d.Samples), 32767 / 5);
        EXPECT_LE(LongestClipRun(d.Samples, 1), 1);
    }
}

}  // namespace
