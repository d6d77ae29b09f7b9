// Every sound file of "WAV" emptied, cut, replaced by noise or claiming sizes and formats that its data
// does not hold: no sound load is tested, so the game runs its menus and a map as before, and a sound that
// could not be loaded stays silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

struct SoundCase {
    const char* damage;
    Damage make;
    bool musicSilent;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.damage;
}

class SoundFileDamage : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFileDamage, TheMenusAndAMapRunOn) {
    const SoundCase& c = GetParam();
    InstalledGame game;
    WriteCrowdMap(game);
    int damaged = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Daten("WAV"))) {
        if (!entry.is_regular_file()) continue;
        DamageFile(game, std::filesystem::relative(entry.path(), game.Daten("")).string(), c.make);
        ++damaged;
    }
    EXPECT_GT(damaged, 40);
    // "Einzelspieler", "Sofortkampf", "Starten": the crowd map is the first in the list.
    startup_e2e::MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, 200).ClickAt(760, 680);
    game.Write("input.txt", script.Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"), "ZORVAK_EXIT_AFTER=300"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(GameStarted(run));
    // Music that does not play is started again by the next menu frame.
    EXPECT_EQ(CountStartingWith(run.trace, "sound\t5002\t") > 1, c.musicSilent);
}

// The whole file and its data claiming far more than any file holds. (Not 4 GB: the WAV loader allocates
// what the data chunk claims, which under AddressSanitizer costs seconds a file.)
std::string SizesBeyondTheFile(const std::string& intact) {
    return PatchedI32(40, 64 << 20)(PatchedI32(4, -1)(intact));
}

// 65535 channels of 65535 bits at the highest rate, blocks of no bytes.
std::string AbsurdFormat(const std::string& intact) {
    return PatchedI32(
        32, -65536)(PatchedI32(24, INT32_MAX)(PatchedI32(20, static_cast<int32_t>(0xFFFF0001u))(intact)));
}

const SoundCase kCases[] = {
    {"Empty", Empty, true},
    {"Noise", NoiseOfItsSize, true},
    {"NoiseAfterTheHeader", NoiseAfter(44), false},
    {"HeaderOnly", Head(44), true},
    {"FirstHalf", FirstHalf, false},
    {"SizesBeyondTheFile", SizesBeyondTheFile, false},
    {"AbsurdFormat", AbsurdFormat, true},
};

INSTANTIATE_TEST_SUITE_P(, SoundFileDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.damage); });

}  // namespace
}  // namespace hostile_e2e
