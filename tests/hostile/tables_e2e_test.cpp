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

// Every number right of the name columns replaced by text; the header rows (">>> ") stay.
Damage NumbersReplacedBy(std::string number) {
    return [number](const std::string& intact) {
        std::string out;
        rt::LineReader lines(intact);
        static const std::regex digits("-?[0-9]+");
        while (!lines.AtEnd()) {
            std::string line(lines.Next());
            const size_t names = line.starts_with("    ") || line.starts_with("Trups") ? 10 : 30;
            if (!line.starts_with(">>> ") && line.size() > names)
                line = line.substr(0, names) + std::regex_replace(line.substr(names), digits, number);
            out += line + "\r\n";
        }
        return out;
    };
}

struct TableCase {
    const char* file;
    const char* damage;
    Damage make;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.file << " " << c.damage;
}

class DamagedTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(DamagedTable, StartUpGoesOnAndAMapPlaysOnTheValuesRead) {
    const TableCase& c = GetParam();
    InstalledGame game;
    WriteCrowdMap(game);
    DamageFile(game, std::string("TXT/") + c.file, c.make);
    const GameRun run = game_e2e::PlayMap(game, kCrowdMap, kFlips, {"ZORVAK_SAVE_AT=1,100"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_GT(game_e2e::GameEntryFlip(run, kCrowdMap), 0);
    EXPECT_TRUE(game_e2e::FrameSave(game, 1)) << "the running world saves and loads";
    EXPECT_TRUE(game_e2e::FrameSave(game, 100));
}

std::vector<TableCase> Cases() {
    std::vector<TableCase> cases;
    for (const char* file :
         {"Einheiten.info", "Gebaeude.info", "Forschung.info", "Waffen.info", "Wirkung.info"}) {
        cases.push_back({file, "Empty", Empty});
        cases.push_back({file, "FirstHalf", FirstHalf});
        cases.push_back({file, "Noise", NoiseOfItsSize});
        cases.push_back({file, "FourMegabytes", RepeatedTo(4u << 20)});
        cases.push_back({file, "Largest", NumbersReplacedBy("9999999")});
        cases.push_back({file, "Negative", NumbersReplacedBy("-999999")});
        cases.push_back({file, "Zero", NumbersReplacedBy("0")});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, DamagedTable, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string file = info.param.file;
    return file.substr(0, file.find('.')) + info.param.damage;
});

}  // namespace
}  // namespace hostile_e2e
