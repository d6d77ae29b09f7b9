#include "game/assets/sound_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/startup_support.h"
#include "runtime/core/harness.h"

namespace {

using startup_test::ProgramFolder;
using startup_test::RecordingGame;

// Remembers what each load got and how many loading screens were shown before it.
class LoadRecordingSound final : public rt::SoundSystem {
  public:
    std::vector<std::string> loads;  // "FLIPS N BYTES"

  private:
    bool DoLoad(int32_t n, std::span<const uint8_t> file) override {
        loads.push_back(std::to_string(rt::harness::FlipsDone()) + " " + std::to_string(n) + " " +
                        std::string(file.begin(), file.end()));
        return true;
    }
    void DoPlay(int32_t, bool) override {}
    void DoStop(int32_t) override {}
    bool DoIsPlaying(int32_t) override { return false; }
    void DoSetVolume(int32_t, int32_t) override {}
    void DoSetBalance(int32_t, int32_t) override {}
};

struct SoundFile {
    int32_t flips;  // loading screens shown before it
    int32_t number;
    std::string file;
};

std::vector<SoundFile> Catalogue() {
    std::vector<SoundFile> c;
    auto speech = [&](int32_t flips, int32_t n, const char* name) {
        c.push_back({flips, n, "WAV\\Sprache\\" + std::string(name) + ".MP3"});
    };
    auto effect = [&](int32_t flips, int32_t n, const char* name) {
        c.push_back({flips, n, "WAV\\Effekte\\" + std::string(name)});
    };
    speech(1, 11, "Was_ist");
    speech(1, 12, "Jaaa");
    speech(1, 13, "Worum_gehts");
    speech(1, 14, "Was_soll_ich_machen");
    speech(1, 21, "Jawohl_Sir");
    speech(1, 22, "Bin_auf_dem_Weg");
    speech(1, 23, "Sofort");
    speech(1, 24, "Wie_soll_ich_da_hinkommen");
    speech(1, 25, "Ich_tue_was_ich_kann");
    speech(1, 26, "Einer_muss_es_ja_machen");
    speech(1, 27, "Schon_dabei");
    speech(1, 28, "Das_ist_nicht_moeglich");
    speech(1, 31, "Wird_ausgebildet");
    speech(1, 32, "Wird_gebaut");
    speech(1, 33, "Wird_erforscht");
    speech(2, 41, "Neue_Einheit_verfuegbar");
    speech(2, 42, "Neue_Einheit_fertiggestellt");
    speech(2, 44, "Gebaeude_fertig");
    speech(2, 51, "Neue_Waffe_erforscht");
    speech(2, 52, "Neue_Einheit_erforscht");
    speech(2, 53, "Neue_Technologie_erforscht");
    speech(2, 54, "Technologie_verbessert");
    speech(2, 61, "Abgebrochen");
    speech(2, 72, "Gebaeude_unter_Beschuss");
    speech(2, 74, "Wir_werden_angegriffen");
    speech(2, 82, "Gebaeude_Verloren");
    speech(2, 84, "Einheit_Verloren");
    effect(3, 1, "bib.wav");
    effect(3, 2, "siu.wav");
    effect(3, 3, "klick.wav");
    effect(3, 1200, "Explo0.wav");
    effect(3, 1201, "Explo1.wav");
    effect(3, 1102, "Explo2.wav");
    effect(3, 1103, "Explo3.wav");
    effect(3, 1211, "Schrei1.wav");
    effect(3, 1212, "Schrei2.wav");
    effect(4, 3011, "Hammer.wav");
    effect(4, 3012, "Spice.wav");
    effect(4, 3001, "MG.wav");
    effect(4, 3002, "Kugel.wav");
    effect(4, 3003, "Laser.wav");
    effect(4, 3004, "Rakete.wav");
    effect(4, 3005, "Plasma.wav");
    effect(4, 3006, "Ionen.wav");
    effect(4, 3007, "Spice.wav");
    effect(4, 4000, "SpiceExplo.wav");
    c.push_back({5, 5002, "WAV\\HGM2.wav"});
    return c;
}

std::string OnDisk(std::string path) {
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    return path;
}

std::vector<int32_t> BarPercents(const rt::RecordingScreen& screen) {
    std::vector<int32_t> percents;
    int32_t percent = 100;
    for (const rt::ScreenCall& c : screen.Calls()) {
        if (c.op == "DrawSprite3D" && c.args[0] == 7002 && c.args[3] == 255) percent = 100;
        if (c.op == "DrawSprite3D" && c.args[0] == 7014) percent = (c.args[1] - 262) / 5;
        if (c.op == "Flip") percents.push_back(percent);
    }
    return percents;
}

TEST(SoundCatalogue, EveryNumberFromItsFileInOrderBehindTheLoadingBar) {
    ProgramFolder folder(false);
    rt::harness::SetForTests({});
    // Each file holds its own name, so each load shows which file it read.
    for (const SoundFile& f : Catalogue()) folder.Write(OnDisk(f.file), f.file);
    RecordingGame g;
    LoadRecordingSound sound;
    g.Game.Sound = &sound;
    game::LoadAllSounds(g.Game);

    std::vector<std::string> expected;
    for (const SoundFile& f : Catalogue())
        expected.push_back(std::to_string(f.flips) + " " + std::to_string(f.number) + " " + f.file);
    EXPECT_EQ(sound.loads, expected);
    EXPECT_EQ(BarPercents(g.Screen), (std::vector<int32_t>{75, 80, 85, 90, 95, 100}));
}

TEST(SoundCatalogue, MissingFileLeavesItsNumbersSilent) {
    ProgramFolder folder(false);
    rt::harness::SetForTests({});
    for (const SoundFile& f : Catalogue())
        if (f.file != "WAV\\Sprache\\Jaaa.MP3" && f.file != "WAV\\Effekte\\Spice.wav")
            folder.Write(OnDisk(f.file), "x");
    RecordingGame g;
    game::LoadAllSounds(g.Game);
    for (const SoundFile& f : Catalogue()) g.Sound.Play(f.number);
    for (int32_t n : {12, 3007, 3012}) EXPECT_EQ(g.Sound.Starts(n), 0) << n;
    for (int32_t n : {11, 13, 3011, 4000, 5002}) EXPECT_EQ(g.Sound.Starts(n), 1) << n;
}

}  // namespace
