#include "game/shell/config/configuration.h"

#include <gtest/gtest.h>

#include "runtime/core/tests/temp_files.h"
#include "runtime/core/tests/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/config/scrambled_text.h"
#include "runtime/core/paths.h"

namespace {

using game::Settings;
using shell::ConfigurationBytes;
using shell::ReadConfiguration;

Settings Read(const std::string& bytes) {
    return ReadConfiguration(rt::PreferenceFile(bytes));
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Golden() {
    const char* source = std::getenv("ZORVAK_TEST_SOURCE");
    EXPECT_NE(source, nullptr) << "run through ctest";
    return Slurp(std::filesystem::path(source ? source : ".") /
                 "game/shell/config/tests/data/Konfigurationen.ini");
}

// Every field away from its default and within its range.
Settings Changed() {
    Settings s;
    s.Schrift_Art_String = "Arial Fett";
    s.Sprung = 1;
    s.Texturen_machen = 1;
    s.Maus = 40;
    s.Scroll = 8;
    s.GameSpeed = 16.0f;
    s.SpielKarte = 4;
    s.MissionsKarte = 5;
    s.TagNacht = -1;
    s.F9_Sturm = 3;
    s.Schwierigkeitsgrad = 3;
    s.StartTageszeit = 23;
    s.savename = "Spielstand \xC4 1  ";
    s.IP_Adresse = "192.168.0.17";
    s.Spielername = "J\xFCrgen";
    s.akt_Miss = 3;
    s.Auf = 5;
    s.Farbtiefe = 16;
    s.Effekt_Rauch = -1;
    s.Effekt_Spuren = -1;
    s.Effekt_Blut = -1;
    s.Effekt_Schatten = -1;
    s.Effekt_Sound = -1;
    s.Effekt_Sprache = -1;
    s.Effekt_HGM = 1;
    s.F9_2D_Sound = 1;
    s.F9_Wegsuche = -1;
    s.F9_Funk_Test = 1;
    s.F9_Computer = -1;
    s.Herz = 1;
    s.F9_DUNKEL = -1;
    s.TECH_STUFE = 1;
    return s;
}

TEST(Configuration, SavedDefaultsAreTheGoldenFileByteForByte) {
    std::string golden = Golden();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ConfigurationBytes(Settings{}), golden);
    EXPECT_EQ(Read(golden), Settings{});
}

TEST(Configuration, SavedFileReadsBackTheSameAndSavesTheSameBytes) {
    for (const Settings& s : {Settings{}, Changed()}) {
        std::string bytes = ConfigurationBytes(s);
        Settings back = Read(bytes);
        EXPECT_EQ(back, s);
        EXPECT_EQ(ConfigurationBytes(back), bytes);
    }
}

TEST(Configuration, StoredForms) {
    Settings s;
    s.GameSpeed = 6.5f;  // rounded half to even
    s.Herz = 1;
    s.akt_Miss = 3;
    std::string bytes = ConfigurationBytes(s);
    EXPECT_NE(bytes.find("\r\nKF = 6\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nHerz = 2\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nakt_Miss = " + shell::ScrambleText("9") + "\r\n"), std::string::npos);

    Settings back = Read(bytes);
    EXPECT_EQ(back.GameSpeed, 6.0f);
    EXPECT_EQ(back.Herz, 1);
    EXPECT_EQ(back.akt_Miss, 3);
}

// Key lines behind a comment line, as in a saved file.
std::string File(const std::string& body) {
    return "; Kopf\r\n" + body;
}

TEST(Configuration, ReadingRulesOfGroupsAndKeys) {
    struct Case {
        const char* name;
        std::string bytes;
        int32_t maus;
    };
    const Case cases[] = {
        {"plain", File("[ Steuerung ]\r\nMaus = 20\r\n"), 20},
        {"LF line ends", "[ Steuerung ]\nMaus = 21\n", 21},
        {"no line end at the end", "[ Steuerung ]\nMaus = 22", 22},
        {"key in other case without blanks", File("[ Steuerung ]\r\n  mAUS=23\r\n"), 23},
        {"group in other case", File("[ STEUERUNG ]\r\nMaus = 24\r\n"), 24},
        {"comments and other keys around",
         File("[ Steuerung ]\r\n;Maus = 9\r\n\r\nScroll = 2\r\nMaus = 25\r\n"), 25},
        {"group without its blanks", File("[Steuerung]\r\nMaus = 20\r\n"), 15},
        {"key under another group", File("[ Spiel ]\r\nMaus = 20\r\n[ Steuerung ]\r\nScroll = 2\r\n"), 15},
        {"key after the group's end", File("[ Steuerung ]\r\n[ Spiel ]\r\nMaus = 20\r\n"), 15},
        {"unknown groups only", File("[ Unbekannt ]\r\nMaus = 20\r\n[Mehr]\r\nx = 1\r\n"), 15},
        {"empty", "", 15},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.bytes).Maus, c.maus) << c.name;
}

TEST(Configuration, TextValuesKeepTrailingBlanksAndWindows1252Bytes) {
    Settings s = Read("[ Spiel ]\r\nSpielername$ =   Hans \xDF  \r\nIP_Adresse$ =\r\n");
    EXPECT_EQ(s.Spielername, "Hans \xDF  ");
    EXPECT_EQ(s.IP_Adresse, "");
    EXPECT_EQ(s.savename, "autosave");
}

// Each setting's file value against the value the game takes.
TEST(Configuration, NumbersOutsideTheirRangeAreBroughtIntoIt) {
    struct Case {
        const char* group;
        const char* key;
        const char* value;
        int32_t Settings::*field;
        int32_t expected;
    };
    const Case cases[] = {
        {" EXE-Einstellungen ", "Sprung", "2", &Settings::Sprung, 0},
        {" EXE-Einstellungen ", "Sprung", "1", &Settings::Sprung, 1},
        {" EXE-Einstellungen ", "Texturen_machen", "-1", &Settings::Texturen_machen, 0},
        {" Steuerung ", "Maus", "4", &Settings::Maus, 5},
        {" Steuerung ", "Maus", "41", &Settings::Maus, 40},
        {" Steuerung ", "Maus", "abc", &Settings::Maus, 5},
        {" Steuerung ", "Maus", "12x", &Settings::Maus, 12},
        {" Steuerung ", "Scroll", "0", &Settings::Scroll, 1},
        {" Steuerung ", "Scroll", "16", &Settings::Scroll, 8},
        {" Steuerung ", "Scroll", "3", &Settings::Scroll, 3},
        {" Spiel ", "SpielKarte", "500", &Settings::SpielKarte, 100},
        {" Spiel ", "SpielKarte", "0", &Settings::SpielKarte, 1},
        {" Spiel ", "SpielKarte", "-7", &Settings::SpielKarte, 1},
        {" Spiel ", "MissionsKarte", "500", &Settings::MissionsKarte, 101},
        {" Spiel ", "MissionsKarte", "0", &Settings::MissionsKarte, 1},
        {" Spiel ", "TagNacht", "0", &Settings::TagNacht, -1},
        {" Spiel ", "TagNacht", "-1", &Settings::TagNacht, -1},
        {" Spiel ", "F9_Sturm", "50", &Settings::F9_Sturm, 3},
        {" Spiel ", "F9_Sturm", "-1", &Settings::F9_Sturm, 0},
        {" Spiel ", "Schwierigkeitsgrad", "7", &Settings::Schwierigkeitsgrad, 3},
        {" Spiel ", "Schwierigkeitsgrad", "0", &Settings::Schwierigkeitsgrad, 1},
        {" Spiel ", "StartTageszeit", "24", &Settings::StartTageszeit, 23},
        {" Spiel ", "StartTageszeit", "-1", &Settings::StartTageszeit, 0},
        {" Grafik ", "Auf", "0", &Settings::Auf, 1},
        {" Grafik ", "Auf", "9", &Settings::Auf, 5},
        {" Grafik ", "Auf", "99999999999", &Settings::Auf, 5},
        {" Grafik ", "Farbtiefe", "24", &Settings::Farbtiefe, 24},
        {" Grafik ", "Farbtiefe", "16", &Settings::Farbtiefe, 16},
        {" Grafik ", "Farbtiefe", "20", &Settings::Farbtiefe, 32},
        {" Grafik ", "Farbtiefe", "8", &Settings::Farbtiefe, 32},
        {" Grafik ", "Farbtiefe", "40", &Settings::Farbtiefe, 32},
        {" Grafik ", "Farbtiefe", "", &Settings::Farbtiefe, 32},
        {" Grafik ", "Effekt_Rauch", "5", &Settings::Effekt_Rauch, -1},
        {" Sound ", "Effekt_HGM", "1", &Settings::Effekt_HGM, 1},
        {" Sound ", "F9_2D_Sound", "2", &Settings::F9_2D_Sound, -1},
        {" Allgemein ", "F9_Computer", "0", &Settings::F9_Computer, -1},
        {" Allgemein ", "F9_DUNKEL", "x", &Settings::F9_DUNKEL, -1},
        {" Allgemein ", "Herz", "2", &Settings::Herz, 1},
        {" Allgemein ", "Herz", "1", &Settings::Herz, 0},
        {" Allgemein ", "Herz", "0", &Settings::Herz, 0},
        {" Allgemein ", "Herz", "5", &Settings::Herz, 0},
        {" Allgemein ", "TECH_STUFE", "5", &Settings::TECH_STUFE, 0},
    };
    for (const Case& c : cases) {
        Settings s = Read(std::string("[") + c.group + "]\r\n" + c.key + " = " + c.value + "\r\n");
        EXPECT_EQ(s.*c.field, c.expected) << c.key << " = " << c.value;
    }
}

TEST(Configuration, GameSpeedIsReadIntoTheMenusRange) {
    const std::pair<const char*, float> cases[] = {
        {"0", 1.0f}, {"-3", 1.0f}, {"1", 1.0f}, {"9", 9.0f}, {"16", 16.0f}, {"17", 16.0f}, {"x", 1.0f},
    };
    for (const auto& [value, speed] : cases)
        EXPECT_EQ(Read(std::string("[ Spiel ]\r\nKF = ") + value + "\r\n").GameSpeed, speed) << value;
}

TEST(Configuration, MissionProgressIsTheRootOfItsScrambledSquare) {
    const std::string garbage[] = {"abc", "KGOK", "ZZZ", "KG", ""};
    for (const std::string& stored : garbage)
        EXPECT_EQ(Read("[ Spiel ]\r\nakt_Miss = " + stored + "\r\n").akt_Miss, 1) << stored;

    const std::pair<const char*, int32_t> squares[] = {
        {"1", 1},  {"4", 2},  {"9", 3},
        {"2", 1},  {"3", 2},  // root 1.73 rounds to 2
        {"8", 3},  {"0", 1},  {"100", 3},
        {"-9", 1}, {"-", 1},  // no negative root, no empty number
        {"4x", 2}, {"x4", 1}, {"99999999999999", 3},
    };
    for (const auto& [square, mission] : squares) {
        Settings s = Read("[ Spiel ]\r\nakt_Miss = " + shell::ScrambleText(square) + "\r\n");
        EXPECT_EQ(s.akt_Miss, mission) << square;
    }
}

TEST(ScrambledText, ThreeCapitalLettersPerCharacterAndBack) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    std::string scrambled = shell::ScrambleText(all);
    ASSERT_EQ(scrambled.size(), 3 * all.size());
    for (char c : scrambled) EXPECT_TRUE(c >= 'A' && c <= 'Z') << int(c);
    EXPECT_EQ(shell::UnscrambleText(scrambled), all);
    EXPECT_EQ(shell::ScrambleText("A"), "KIK");  // 065
}

TEST(ScrambledText, DamagedTextDecodesUpToTheFirstBadGroup) {
    std::string ab = shell::ScrambleText("AB");
    EXPECT_EQ(shell::UnscrambleText(ab + "KG"), "AB");        // partial group
    EXPECT_EQ(shell::UnscrambleText(ab + "aaa" + ab), "AB");  // letters of no digit
    EXPECT_EQ(shell::UnscrambleText(ab + "MHL" + ab), "AB");  // code 256
    EXPECT_EQ(shell::UnscrambleText("\xFF"
                                    "AB"),
              "");
}

TEST(Configuration, MapChoicesAreFittedToTheMapLists) {
    struct Case {
        int32_t skirmish, mission, skirmishCount, missionLast, fitSkirmish, fitMission;
    };
    const Case cases[] = {
        {3, 2, 4, 105, 3, 2},
        {100, 101, 4, 105, 4, 5},
        {1, 1, 0, 100, 1, 1},
        {7, 7, 0, 100, 1, 1},
    };
    for (const Case& c : cases) {
        Settings s;
        s.SpielKarte = c.skirmish;
        s.MissionsKarte = c.mission;
        shell::FitMapChoices(s, c.skirmishCount, c.missionLast);
        EXPECT_EQ(s.SpielKarte, c.fitSkirmish);
        EXPECT_EQ(s.MissionsKarte, c.fitMission);
    }
}

class ConfigurationFile : public rt::testing::ProgramFolderTest {};

TEST_F(ConfigurationFile, WithoutAFileEverySettingIsItsDefault) {
    Settings s = shell::LoadConfiguration();
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.Sprung, 0);
    EXPECT_EQ(s.Maus, 15);
    EXPECT_EQ(s.Auf, 3);
    EXPECT_EQ(s.Farbtiefe, 32);
    EXPECT_EQ(s.Effekt_HGM, -1);
    EXPECT_EQ(s.Spielername, "Unbekannt");
    EXPECT_EQ(s.IP_Adresse, "127.0.0.1");
    EXPECT_EQ(s.GameSpeed, 4.0f);
    EXPECT_EQ(s.Herz, 0);
    EXPECT_EQ(s.akt_Miss, 1);
}

TEST_F(ConfigurationFile, SaveWritesTheFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(shell::SaveConfiguration(Changed()));
    EXPECT_EQ(Slurp(dir / "Konfigurationen.ini"), ConfigurationBytes(Changed()));
    EXPECT_EQ(rt::testing::TempFilesOf(dir.Path(), "Konfigurationen.ini"), std::vector<std::string>{});
    EXPECT_EQ(shell::LoadConfiguration(), Changed());
}

TEST_F(ConfigurationFile, SaveOverAnOldFileAndItsLeftoverTemporaryFile) {
    std::ofstream(dir / "Konfigurationen.ini") << "[ Steuerung ]\r\nMaus = 30\r\n";
    std::ofstream(dir / "Konfigurationen.ini.tmp~Xy3kQ0") << "= = =\r\n";  // left by a killed save
    EXPECT_EQ(shell::LoadConfiguration().Maus, 30);
    ASSERT_TRUE(shell::SaveConfiguration(Settings{}));
    EXPECT_EQ(Slurp(dir / "Konfigurationen.ini"), ConfigurationBytes(Settings{}));
    EXPECT_EQ(rt::testing::TempFilesOf(dir.Path(), "Konfigurationen.ini"), std::vector<std::string>{});
}

TEST_F(ConfigurationFile, SaveNeverWritesThroughALinkAtTheOldTemporaryName) {
    std::ofstream(dir / "fremd.txt") << "fremd";
    std::filesystem::create_symlink(dir / "fremd.txt", dir / "_Konfigurationen.ini");
    ASSERT_TRUE(shell::SaveConfiguration(Changed()));
    EXPECT_EQ(Slurp(dir / "fremd.txt"), "fremd");
    EXPECT_EQ(Slurp(dir / "Konfigurationen.ini"), ConfigurationBytes(Changed()));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "Konfigurationen.ini")));
}

TEST_F(ConfigurationFile, FailedSaveLeavesTheOldFileAsItWas) {
    const std::string old = "[ Steuerung ]\r\nMaus = 30\r\n";
    std::ofstream(dir / "Konfigurationen.ini", std::ios::binary) << old;
    {
        rt::testing::NoFreeFileDescriptors full;  // no file opens, the temporary one neither
        EXPECT_FALSE(shell::SaveConfiguration(Changed()));
    }
    EXPECT_EQ(Slurp(dir / "Konfigurationen.ini"), old);
    EXPECT_EQ(shell::LoadConfiguration().Maus, 30);
}

}  // namespace
