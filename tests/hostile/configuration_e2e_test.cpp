// "Konfigurationen.ini" replaced by noise, cut inside a value, grown to megabytes, beyond the reader's limit,
// and holding binary values and numbers beyond every range: the game starts on the defaults or the values
// brought into range, its menu works at the screen and mouse speed they give, and "Beenden" writes exactly
// those settings back.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/shell/config/configuration.h"
#include "game/shell/startup/display_setup.h"
#include "runtime/core/files.h"
#include "runtime/core/tests/temp_files.h"
#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

using game::Settings;

std::string DefaultBytes() {
    return shell::ConfigurationBytes(Settings{});
}

// Every number of a written file (all values but texts and the scrambled mission) replaced by text.
std::string NumbersReplacedBy(const std::string& number) {
    static const std::regex numberLine("(\r\n[A-Za-z0-9_]+ = )-?[0-9]+\r\n");
    std::string bytes = DefaultBytes(), out;
    // Each match consumes the line end that the next line starts with, so two passes replace every line.
    for (int pass = 0; pass < 2; ++pass)
        bytes = std::regex_replace(bytes, numberLine, "$01" + number + "\r\n");
    return bytes;
}

// Bytes of Windows-1252's upper half: neither digits nor line ends.
std::string HighNoise(size_t size, uint32_t seed) {
    std::string bytes = Noise(size, seed);
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) | 0x80);
    return bytes;
}

// Every value of a written file replaced by binary bytes.
std::string BinaryValues() {
    static const std::regex valueLine("(\r\n[A-Za-z0-9_$]+ = )[^\r\n]*");
    return std::regex_replace(DefaultBytes(), valueLine, "$01" + HighNoise(40, 7));
}

// The first line that differs, cut to a readable length.
void ExpectSameLines(const std::string& saved, const std::string& expected) {
    rt::LineReader a(saved), b(expected);
    for (int line = 1; !a.AtEnd() || !b.AtEnd(); ++line) {
        const std::string_view x = a.Next(), y = b.Next();
        if (x != y) {
            ADD_FAILURE() << "line " << line << ": " << x.substr(0, 80) << " instead of " << y.substr(0, 80);
            return;
        }
    }
    EXPECT_EQ(saved, expected) << "the same lines, other line ends";
}

struct ConfigurationCase {
    const char* name;
    std::function<void(const InstalledGame&)> write;
    std::function<void(Settings&)> expected;  // from the defaults
};

void PrintTo(const ConfigurationCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigurationFileDamage : public ::testing::TestWithParam<ConfigurationCase> {};

TEST_P(ConfigurationFileDamage, TheGameStartsOnWhatTheReaderTakesAndWritesItBack) {
    const ConfigurationCase& c = GetParam();
    InstalledGame game;
    c.write(game);
    Settings expected;
    c.expected(expected);
    // The menu runs at the resolution and mouse speed taken from the file.
    const double scale = shell::DisplayForResolution(expected.Auf).ScreenScale;
    game.Write("quit.txt", startup_e2e::MenuScript::PastIntro(expected.Maus, scale).Wait(2).Quit().Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("quit.txt"), "ZORVAK_EXIT_AFTER=1000"});
    ExpectOrderlyEnd(run, 0);
    ExpectSameLines(game.Read("Konfigurationen.ini"), shell::ConfigurationBytes(expected));
    EXPECT_EQ(rt::testing::TempFilesOf(game.Daten(""), "Konfigurationen.ini"), std::vector<std::string>{});
}

// A number that is not the "on" of a switch turns it off.
void SwitchesOff(Settings& s) {
    s.TagNacht = s.Effekt_Rauch = s.Effekt_Spuren = s.Effekt_Blut = s.Effekt_Schatten = -1;
    s.Effekt_Sound = s.Effekt_Sprache = s.F9_Wegsuche = s.F9_Computer = s.F9_DUNKEL = -1;
}

// Every number at the low end of its range.
void AtTheLowEnd(Settings& s) {
    SwitchesOff(s);
    s.Maus = 5;
    s.Scroll = 1;
    s.GameSpeed = 1;
    s.F9_Sturm = 0;
    s.Schwierigkeitsgrad = 1;
    s.StartTageszeit = 0;
    s.Auf = 1;
}

void Writes(const InstalledGame& game, const std::string& bytes) {
    game.Write("Konfigurationen.ini", bytes);
}

const ConfigurationCase kCases[] = {
    {"Noise", [](const InstalledGame& g) { Writes(g, Noise(64 * 1024)); }, [](Settings&) {}},
    {"CutInsideAValue",
     [](const InstalledGame& g) {
         Settings s;
         s.Maus = 25;
         s.Scroll = 7;
         s.Herz = 1;
         const std::string bytes = shell::ConfigurationBytes(s);
         Writes(g, bytes.substr(0, bytes.find("Maus = 25") + 8));
     },
     [](Settings& s) { s.Maus = 5; }},  // "Maus = 2", brought up to the slowest mouse
    {"BinaryValues", [](const InstalledGame& g) { Writes(g, BinaryValues()); },
     [](Settings& s) {
         // A value without digits reads as 0, which each setting brings into its range.
         const std::string text = HighNoise(40, 7);
         s.Schrift_Art_String = s.savename = s.IP_Adresse = s.Spielername = text;
         AtTheLowEnd(s);
     }},
    {"LargestNumbers", [](const InstalledGame& g) { Writes(g, NumbersReplacedBy("99999999999999999999")); },
     [](Settings& s) {
         s.Maus = 40;
         s.Scroll = 8;
         s.GameSpeed = 16;
         s.SpielKarte = 4;  // the shipped skirmish maps
         s.MissionsKarte = 5;
         SwitchesOff(s);
         s.F9_Sturm = 3;
         s.Schwierigkeitsgrad = 3;
         s.StartTageszeit = 23;
         s.Auf = 5;
     }},
    {"SmallestNumbers", [](const InstalledGame& g) { Writes(g, NumbersReplacedBy("-99999999999999999999")); },
     AtTheLowEnd},
    {"FourMegabyteName",
     [](const InstalledGame& g) {
         Settings s;
         s.Spielername = std::string(4u << 20, 'x');
         Writes(g, shell::ConfigurationBytes(s));
     },
     [](Settings& s) { s.Spielername = std::string(4u << 20, 'x'); }},
    {"AMillionEmptyLinesFirst",
     [](const InstalledGame& g) {
         Settings s;
         s.Maus = 30;
         Writes(g, std::string(2u << 20, '\n') + shell::ConfigurationBytes(s));
     },
     [](Settings& s) { s.Maus = 30; }},
    {"BeyondTheReader",
     [](const InstalledGame& g) { Place(g, "Konfigurationen.ini", Placement::BeyondEveryReader); },
     [](Settings&) {}},
};

INSTANTIATE_TEST_SUITE_P(, ConfigurationFileDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hostile_e2e
