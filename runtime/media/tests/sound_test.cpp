/*
 * Exercises RecordingSound and the mixer from CreateMixerSound with audio generated in memory.
 * Put, Wave and SilentMp3 build the bytes, a temporary folder holds them on disk, and Load then
 * takes them by name. The recording tests read state back directly: volumes, start counts, the
 * call list and the trace file named in the harness settings. The mixer tests run against real
 * time, so clip lengths and sleeps belong together, and changing one means checking the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/mixer_sound.h"
#include "runtime/media/recording_sound.h"

namespace rt {
namespace {

// Appends the low bytes of v, least significant first, as RIFF fields require: 22050 (0x5622) in 4
// bytes becomes 22 56 00 00. bytes must not exceed 4, since shifting a 32-bit value by 32 is
// undefined.
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
}

// A 16-bit mono PCM wave of a 440 Hz tone.
std::string Wave(double seconds) {
    // The sample count is rounded down: 0.05 s gives 1102.5, so 1102 samples.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
    std::string w = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file. The 36 is "WAVE" (4), the format
    // chunk (8 + 16) and the data chunk's header (8); 1102 samples make 36 + 2204 = 2240.
    Put(w, 36 + samples * 2, 4);
    w += "WAVEfmt ";
    Put(w, 16, 4);
    // The format fields follow in fixed order: PCM tag, channels, sample rate, bytes per second,
    // bytes per sample frame, bits per sample. A change of channels or sample width must be
    // carried into the derived ones and into the data size.
    Put(w, 1, 2);
    Put(w, 1, 2);
    Put(w, rate, 4);
    Put(w, rate * 2, 4);
    Put(w, 2, 2);
    Put(w, 16, 2);
    w += "data";
    Put(w, samples * 2, 4);
    // The sample goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined; the second cast then keeps its bit pattern.
    for (uint32_t i = 0; i < samples; ++i)
        Put(w, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))),
            2);
    return w;
}

// MPEG-1 layer III frames of silence (128 kbit/s, 44.1 kHz, 1152 samples each).
std::string SilentMp3(int frames) {
    // The explicit length keeps the header's last byte, a zero, which would otherwise end the
    // string.
    std::string frame("\xFF\xFB\x90\x00", 4);
    // A frame lasts 1152 samples, so its length is 144 * 128000 / 44100 = 417.96, cut to 417 bytes
    // including the header.
    frame.resize(417, '\0');
    std::string mp3;
    for (int i = 0; i < frames; ++i) mp3 += frame;
    return mp3;
}

// A file that cannot be opened gives an empty list, so a missing trace shows up as a failed
// comparison in the caller.
std::vector<std::string> TraceLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// GoogleTest builds a new fixture for each test, so volumes, counts and recorded calls start
// afresh.
class RecordingSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness::Settings settings;
        settings.traceFile = folder.Path() + "trace.txt";
        harness::SetForTests(settings);
        folder.Write("WAV/Effekte/klick.wav", Wave(0.05));
    }
    testing::TempProgramFolder folder;
    RecordingSound sound;
};

TEST_F(RecordingSoundTest, VolumeAndBalanceAreKeptWithinRange) {
    // Volumes are clamped to 0..100 and balances to -100..100. The extreme integers would expose a
    // clamp whose arithmetic overflows.
    const std::pair<int32_t, int32_t> volumes[] = {{-5, 0},    {0, 0},     {57, 57},
                                                   {100, 100}, {150, 100}, {INT32_MIN, 0}};
    for (const auto& [given, kept] : volumes) {
        sound.SetVolume(3, given);
        EXPECT_EQ(sound.Volume(3), kept) << given;
    }
    const std::pair<int32_t, int32_t> balances[] = {
        {-150, -100}, {-100, -100}, {0, 0}, {30, 30}, {INT32_MAX, 100}};
    for (const auto& [given, kept] : balances) {
        sound.SetBalance(3, given);
        EXPECT_EQ(sound.Balance(3), kept) << given;
    }
    // Number 4 was not touched, so it shows the defaults and that the settings of 3 stay with 3.
    EXPECT_EQ(sound.Volume(4), 100);
    EXPECT_EQ(sound.Balance(4), 0);
}

TEST_F(RecordingSoundTest, EveryPlayIsTracedWithTheVolumeAndBalanceInForce) {
    // The file was written with forward slashes and is loaded with backslashes, so Load has to
    // accept the program's own path style.
    ASSERT_TRUE(sound.Load(3, "WAV\\Effekte\\klick.wav"));
    sound.Play(3);
    sound.SetVolume(3, 140);
    sound.SetBalance(3, -20);
    sound.Play(3);
    sound.Play(12);  // never loaded: silent, but traced
    sound.Play(-1);
    sound.Play(kMaxSoundNumber + 1);
    // A trace line holds number, volume and balance as kept, not as given: 140 appears as 100. The
    // two numbers out of range, -1 and kMaxSoundNumber + 1, leave no line.
    EXPECT_EQ(TraceLines(folder.Path() + "trace.txt"),
              (std::vector<std::string>{"sound\t3\t100\t0", "sound\t3\t100\t-20", "sound\t12\t100\t0"}));
    EXPECT_EQ(sound.Starts(3), 2);
    EXPECT_EQ(sound.Starts(12), 0);
}

TEST_F(RecordingSoundTest, AMissingFileLeavesTheNumberSilent) {
    EXPECT_FALSE(sound.Load(12, "WAV\\Sprache\\Jaaa.MP3"));
    sound.Play(12);
    EXPECT_FALSE(sound.IsPlaying(12));
    EXPECT_EQ(sound.Starts(12), 0);
    // The file exists here, so it is the number alone that makes Load fail.
    EXPECT_FALSE(sound.Load(kMaxSoundNumber + 1, "WAV\\Effekte\\klick.wav"));
}

TEST_F(RecordingSoundTest, PlayRestartsAndStopEnds) {
    ASSERT_TRUE(sound.Load(5002, "WAV\\Effekte\\klick.wav"));
    sound.Play(5002);
    sound.Play(5002);
    EXPECT_TRUE(sound.IsPlaying(5002));
    EXPECT_EQ(sound.Starts(5002), 2);
    sound.Stop(5002);
    EXPECT_FALSE(sound.IsPlaying(5002));
    sound.Play(5002);
    sound.Finish(5002);
    EXPECT_FALSE(sound.IsPlaying(5002));
    // Finish ends the sound but leaves no entry in the call list, unlike Stop.
    EXPECT_EQ(sound.Calls(),
              (std::vector<std::string>{"Load 5002", "Play 5002", "Play 5002", "Stop 5002", "Play 5002"}));
}

// SDL_mixer on SDL's dummy audio driver, which plays in real time without a device.
class MixerSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness::Settings settings;
        settings.headless = true;
        harness::SetForTests(settings);
        sound = CreateMixerSound();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use sound
        // without checking it.
        ASSERT_NE(sound, nullptr);
    }
    // Polls every 10 ms until the playing state equals the wanted one, and gives up after the
    // limit. The state is tested before the clock, so a state already reached succeeds at once.
    bool PlaysWithin(int32_t n, bool playing, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (sound->IsPlaying(n) != playing) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    testing::TempProgramFolder folder;
    // Declared after folder and therefore destroyed before it, so the sound system is gone before
    // the folder object that provided its files.
    std::unique_ptr<SoundSystem> sound;
};

TEST_F(MixerSoundTest, PlaysWavAndMp3UntilStopped) {
    folder.Write("a.wav", Wave(5));
    // 200 frames last 200 * 1152 / 44100, about 5.2 s. Like the 5 s wave, that is long enough not
    // to run out before the checks.
    folder.Write("b.MP3", SilentMp3(200));
    ASSERT_TRUE(sound->Load(1102, "a.wav"));
    ASSERT_TRUE(sound->Load(21, "b.MP3"));
    EXPECT_FALSE(sound->IsPlaying(1102));
    sound->Play(1102);
    sound->Play(21);
    EXPECT_TRUE(sound->IsPlaying(1102));
    EXPECT_TRUE(sound->IsPlaying(21));
    sound->Stop(1102);
    EXPECT_FALSE(sound->IsPlaying(1102));
    EXPECT_TRUE(sound->IsPlaying(21));
}

TEST_F(MixerSoundTest, PlayingAgainStartsFromTheBeginning) {
    folder.Write("a.wav", Wave(1.0));
    ASSERT_TRUE(sound->Load(5002, "a.wav"));
    sound->Play(5002);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    sound->Play(5002);
    // The first start would have ended after 1 s; the second runs until 1.6 s at the soonest.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(sound->IsPlaying(5002));
    // The limit is generous because only the eventual end matters; a slow machine should not fail
    // the test.
    EXPECT_TRUE(PlaysWithin(5002, false, std::chrono::seconds(5)));
}

TEST_F(MixerSoundTest, LoopingKeepsPlaying) {
    folder.Write("a.wav", Wave(0.1));
    ASSERT_TRUE(sound->Load(5002, "a.wav"));
    sound->SetLooping(5002, true);
    sound->SetVolume(5002, 250);
    sound->SetBalance(5002, -50);
    sound->Play(5002);
    // Four times the clip's length, so a sound that did not loop would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(sound->IsPlaying(5002));
    EXPECT_EQ(sound->Volume(5002), 100);
    sound->SetLooping(5002, false);
    // Played again after looping is switched off, so the test does not depend on whether the
    // change reaches a sound already running.
    sound->Play(5002);
    EXPECT_TRUE(PlaysWithin(5002, false, std::chrono::seconds(5)));
}

TEST_F(MixerSoundTest, MissingOrDamagedFilesStaySilent) {
    folder.Write("bad.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
    folder.Write("a.wav", Wave(2));
    EXPECT_FALSE(sound->Load(11, "missing.MP3"));
    EXPECT_FALSE(sound->Load(12, "bad.wav"));
    sound->Play(11);
    sound->Play(12);
    EXPECT_FALSE(sound->IsPlaying(11));
    EXPECT_FALSE(sound->IsPlaying(12));
    // A number whose new file fails is silent too, not left with its old sound.
    ASSERT_TRUE(sound->Load(13, "a.wav"));
    // Playing while the failing Load comes in, so that call has to end the running sound as well.
    sound->Play(13);
    EXPECT_FALSE(sound->Load(13, "bad.wav"));
    EXPECT_FALSE(sound->IsPlaying(13));
    // A second Play shows that the old sound was dropped and not merely stopped.
    sound->Play(13);
    EXPECT_FALSE(sound->IsPlaying(13));
}

}  // namespace
}  // namespace rt
