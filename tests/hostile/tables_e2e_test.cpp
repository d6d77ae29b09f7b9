// The five definition tables of "TXT" emptied, cut, replaced by noise, grown to megabytes and filled with
// absurd numbers: start-up takes what the rows give (a file it cannot use counts as empty) and a map of every
// building and unit kind plays on whatever values came of it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "runtime/core/files.h"
#include "tests/game/game_runs.h"
#include "tests/hostile/hostile_files.h"

namespace hostile_e2e {
namespace {

constexpr int32_t kFlips = 300;

// Every number right of the id and name columns replaced by text; the header rows (">>> ") stay. The damage
// table ("Wirkung.info", which opens with its weapons' heading) names its rows in 10 columns, the others use
// 30 for the id and the name.
Damage NumbersReplacedBy(std::string number) {
    return [number](const std::string& intact) {
        std::string out;
        rt::LineReader lines(intact);
        static const std::regex digits("-?[0-9]+");
        const size_t names = intact.starts_with("          |") ? 10 : 30;
        while (!lines.AtEnd()) {
            std::string line(lines.Next());
            if (!line.starts_with(">>> ") && line.size() > names)
                line = line.substr(0, names) + std::regex_replace(line.substr(names), digits, number);
            out += line + "\r\n";
        }
        return out;
    };
}

constexpr const char* kTables[] = {"Einheiten.info", "Gebaeude.info", "Forschung.info", "Waffen.info",
                                   "Wirkung.info"};

struct TableCase {
    const char* files;  // "" for all five
    const char* damage;
    Damage make;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << (*c.files ? c.files : "every table") << " " << c.damage;
}

class TableFileDamage : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableFileDamage, StartUpGoesOnAndAMapPlaysOnTheValuesRead) {
    const TableCase& c = GetParam();
    InstalledGame game;
    WriteCrowdMap(game);
    for (const char* file : kTables)
        if (!*c.files || std::string_view(c.files) == file)
            DamageFile(game, std::string("TXT/") + file, c.make);
    const GameRun run = game_e2e::PlayMap(game, kCrowdMap, kFlips, {"ZORVAK_SAVE_AT=1,100"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_GT(game_e2e::GameEntryFlip(run, kCrowdMap), 0);
    EXPECT_TRUE(game_e2e::FrameSave(game, 1)) << "the running world saves and loads";
    EXPECT_TRUE(game_e2e::FrameSave(game, 100));
}

// Each damage in all five tables at once; absurd weapons also beside intact units, which arm with them.
const TableCase kCases[] = {
    {"", "Empty", Empty},
    {"", "FirstHalf", FirstHalf},
    {"", "Noise", NoiseOfItsSize},
    {"", "FourMegabytes", RepeatedTo(4u << 20)},
    {"", "Largest", NumbersReplacedBy("9999999")},
    {"", "Negative", NumbersReplacedBy("-999999")},
    {"", "Zero", NumbersReplacedBy("0")},
    {"Waffen.info", "Largest", NumbersReplacedBy("9999999")},
    {"Waffen.info", "Negative", NumbersReplacedBy("-999999")},
    {"Waffen.info", "Zero", NumbersReplacedBy("0")},
};

INSTANTIATE_TEST_SUITE_P(, TableFileDamage, ::testing::ValuesIn(kCases), [](const auto& info) {
    const std::string files = info.param.files;
    return (files.empty() ? "Every" : files.substr(0, files.find('.'))) + info.param.damage;
});

}  // namespace
}  // namespace hostile_e2e
