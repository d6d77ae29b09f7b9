// The five definition tables of "TXT\*.info", read together, and every lookup the game makes in them.
//
// Input: the first four files ("Einheiten", "Gebaeude", "Forschung", "Waffen") each led by its length as two
// bytes, low byte first (cut where the input ends); "Wirkung.info" is the rest.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/common/definition_tables.h"
#include "runtime/core/decimal.h"

namespace {

// Cuts one file off the front of rest and moves rest past it, so the order of the calls decides
// which file gets which bytes.
std::string_view TakeFile(std::string_view& rest) {
    // A single leftover byte cannot hold a length. It is dropped, and this file and those after it
    // are empty.
    if (rest.size() < 2) {
        rest = {};
        return {};
    }
    // The casts keep bytes from 128 up from turning negative where char is signed. The bytes 44
    // and 1 give 44 + 256 = 300.
    const size_t length = static_cast<uint8_t>(rest[0]) | static_cast<size_t>(static_cast<uint8_t>(rest[1]))
                                                              << 8;
    rest.remove_prefix(2);
    // substr stops at the end of the input: a length of 300 with 10 bytes left gives a file of 10.
    // The next line therefore removes file.size() and not length, since remove_prefix must not go
    // past the end.
    const std::string_view file = rest.substr(0, length);
    rest.remove_prefix(file.size());
    return file;
}

bool HoldsLineEnd(std::string_view text) {
    // The explicit length keeps the zero byte in the set of characters searched for.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The index of the last row of each id, -1 for none; checks on the way that every id has a place.
template <class Row>
std::vector<int32_t> LastRows(const std::vector<Row>& rows) {
    std::vector<int32_t> last(game::kItemTableSize, -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        fuzz::Check(rows[i].Id >= 0 && rows[i].Id < game::kItemTableSize, "row ids lie within 0..3001");
        last[static_cast<size_t>(rows[i].Id)] = static_cast<int32_t>(i);
    }
    return last;
}

template <class Row>
void CheckLookups(const std::vector<Row>& rows, const std::vector<int32_t>& last) {
    for (int32_t id = -2; id <= game::kItemTableSize + 1; ++id) {
        const Row* row = game::FindInfoRow(rows, id);
        const bool inTable = id >= 0 && id < game::kItemTableSize;
        const int32_t expected = inTable ? last[static_cast<size_t>(id)] : -1;
        fuzz::Check(expected < 0 ? row == nullptr : row == &rows[static_cast<size_t>(expected)],
                    "the lookup finds the last row of its id");
    }
    for (int32_t id : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
        fuzz::Check(game::FindInfoRow(rows, id) == nullptr, "no row has an id beyond the tables");
}

void CheckDamage(const game::Tables& t) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const int32_t numbers[] = {kMin, -7, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, kMax};
    for (int32_t weapon : numbers)
        for (int32_t unitClass : numbers) {
            const int32_t factor = game::DamageFactor(t, weapon, unitClass);
            const bool inGrid = weapon >= 1 && weapon <= 6 && unitClass >= 1 && unitClass <= 6;
            fuzz::Check(inGrid ? factor == t.DamageTable[weapon][unitClass] : factor == 0,
                        "damage outside the grid of weapons 1..6 and classes 1..6 is 0");
        }
    for (int32_t i = 0; i < game::kDamageTableSize; ++i)
        fuzz::Check(t.DamageTable[0][i] == 0 && t.DamageTable[i][0] == 0, "entries with index 0 stay 0");
    // Every unit's own weapon against every class, as the shots use it.
    for (const game::UnitRow& u : t.Units) {
        for (int32_t unitClass = 0; unitClass < game::kDamageTableSize; ++unitClass)
            (void)game::DamageFactor(t, u.Weapon, unitClass);
        const game::WeaponRow* weapon = game::FindInfoRow(t.Weapons, u.Weapon);
        fuzz::Check(!weapon || weapon->Id == u.Weapon, "a unit's weapon row bears its number");
    }
}

// Without the research file an item's entries come from its last building row, else its last unit row.
void CheckItems(const game::Tables& t) {
    const std::vector<int32_t> lastUnit = LastRows(t.Units), lastBuilding = LastRows(t.Buildings);
    for (size_t id = 0; id < static_cast<size_t>(game::kItemTableSize); ++id) {
        const std::string& name = t.ItemName[id];
        const std::string& valueText = t.ItemValueText[id];
        if (lastBuilding[id] >= 0) {
            const game::BuildingRow& b = t.Buildings[static_cast<size_t>(lastBuilding[id])];
            fuzz::Check(t.ItemPrice[id] == b.Price, "a building's price is its row's");
            fuzz::Check(valueText.size() <= 7 && rt::ParseDecimal(valueText) == b.Energy,
                        "a building's value text is its energy field");
        } else if (lastUnit[id] >= 0) {
            const game::UnitRow& u = t.Units[static_cast<size_t>(lastUnit[id])];
            fuzz::Check(t.ItemPrice[id] == u.Price, "a unit's price is its row's");
            fuzz::Check(valueText.size() == 6 &&
                            rt::ParseDecimal(valueText) == std::clamp(u.BuildTime, -99999, 999999),
                        "a unit's value text is its build time in six characters");
        } else {
            fuzz::Check(name.empty() && valueText.empty() && t.ItemPrice[id] == 0,
                        "an item without a row is empty");
        }
        fuzz::Check(name.size() <= 28 && !HoldsLineEnd(name) && (name.empty() || name.back() != ' '),
                    "names are one line without trailing blanks");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    game::TableFiles files;
    files.Einheiten = TakeFile(rest);
    files.Gebaeude = TakeFile(rest);
    files.Forschung = TakeFile(rest);
    files.Waffen = TakeFile(rest);
    files.Wirkung = rest;

    const game::Tables t = game::ParseTables(files);
    const std::vector<int32_t> lastUnit = LastRows(t.Units), lastBuilding = LastRows(t.Buildings),
                               lastWeapon = LastRows(t.Weapons);
    for (const game::UnitRow& u : t.Units)
        fuzz::Check(u.Class >= 0 && u.Class < game::kDamageTableSize, "unit classes lie within 0..6");
    CheckLookups(t.Units, lastUnit);
    CheckLookups(t.Buildings, lastBuilding);
    CheckLookups(t.Weapons, lastWeapon);
    CheckDamage(t);
    for (size_t id = 0; id < static_cast<size_t>(game::kItemTableSize); ++id)
        fuzz::Check(
            t.ItemName[id].size() <= 28 && t.ItemValueText[id].size() <= 7 && !HoldsLineEnd(t.ItemName[id]),
            "item texts fit their fields");

    // The research file changes the item tables only; without it they follow the unit and building rows.
    files.Forschung = {};
    const game::Tables withoutResearch = game::ParseTables(files);
    fuzz::Check(withoutResearch.DamageTable == t.DamageTable, "research leaves the damage table alone");
    fuzz::Check(withoutResearch.Units.size() == t.Units.size() &&
                    withoutResearch.Buildings.size() == t.Buildings.size() &&
                    withoutResearch.Weapons.size() == t.Weapons.size(),
                "research leaves the rows alone");
    CheckItems(withoutResearch);
    return 0;
}
