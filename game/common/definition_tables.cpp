#include "game/common/definition_tables.h"

#include <algorithm>

#include "runtime/core/decimal.h"
#include "runtime/core/files.h"

namespace game {
namespace {

constexpr int32_t kUnitNameLength = 20;
constexpr int32_t kBuildingNameLength = 28;
constexpr int32_t kNumberLength = 7;
constexpr int32_t kFactorLength = 5;

// Characters column .. column + length - 1 (counted from 1); those beyond a short line read as blanks,
// which every reader of a field drops.
std::string_view Field(std::string_view line, size_t column, size_t length) {
    if (column > line.size()) return {};
    return line.substr(column - 1, length);
}

int32_t Number(std::string_view line, size_t column) {
    return rt::ParseDecimal(Field(line, column, kNumberLength));
}

std::string Name(std::string_view line, size_t length) {
    std::string_view name = Field(line, 11, length);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

// A production-queue entry holds the time in six characters, so the number is kept within them.
std::string TimeText(int32_t value) {
    std::string digits = std::to_string(std::clamp(value, -99999, 999999));
    return std::string(6 - digits.size(), ' ') + digits;
}

int32_t UnitClass(int32_t value) {
    return value >= 1 && value < kDamageTableSize ? value : 0;
}

// Calls take(line, id) for every row up to the first empty line; headings and rows whose id has no
// place in the item tables are passed over.
template <class Take>
void ForEachRow(std::string_view bytes, Take&& take) {
    rt::LineReader lines(bytes);
    while (!lines.AtEnd()) {
        std::string_view line = lines.Next();
        if (line.empty()) return;
        if (line.substr(0, 4) == ">>> ") continue;
        int32_t id = rt::ParseDecimal(Field(line, 1, 4));
        if (id < 0 || id >= kItemTableSize) continue;
        take(line, id);
    }
}

void SetItem(Tables& t, int32_t id, std::string name, int32_t price, std::string valueText) {
    t.ItemName[id] = std::move(name);
    t.ItemPrice[id] = price;
    t.ItemValueText[id] = std::move(valueText);
}

}  // namespace

Tables ParseTables(const TableFiles& files) {
    Tables t;
    // Units first, so that the towers' rows of "Gebaeude.info" overwrite theirs.
    ForEachRow(files.Einheiten, [&](std::string_view line, int32_t id) {
        UnitRow r{id,
                  UnitClass(Number(line, 31)),
                  Number(line, 41),
                  Number(line, 51),
                  Number(line, 61),
                  Number(line, 71),
                  Number(line, 81),
                  Number(line, 91)};
        t.Units.push_back(r);
        SetItem(t, id, Name(line, kUnitNameLength), r.Price, TimeText(r.BuildTime));
    });
    ForEachRow(files.Gebaeude, [&](std::string_view line, int32_t id) {
        BuildingRow r{id, Number(line, 41), Number(line, 51), Number(line, 61), Number(line, 71)};
        t.Buildings.push_back(r);
        SetItem(t, id, Name(line, kBuildingNameLength), r.Price,
                std::string(rt::TrimBlanks(Field(line, 71, kNumberLength))));
    });
    ForEachRow(files.Forschung, [&](std::string_view line, int32_t id) {
        SetItem(t, id, Name(line, kBuildingNameLength), Number(line, 41), TimeText(Number(line, 61)));
    });
    ForEachRow(files.Waffen, [&](std::string_view line, int32_t id) {
        t.Weapons.push_back({id, Number(line, 31), Number(line, 41), Number(line, 51), Number(line, 61),
                             Number(line, 71), Number(line, 81)});
    });

    rt::LineReader lines(files.Wirkung);
    lines.Next();
    lines.Next();
    for (int32_t unitClass = 1; unitClass < kDamageTableSize; ++unitClass) {
        std::string_view line = lines.Next();
        for (int32_t weapon = 1; weapon < kDamageTableSize; ++weapon)
            t.DamageTable[weapon][unitClass] = rt::ParseDecimal(Field(line, 10 * weapon + 3, kFactorLength));
    }
    return t;
}

Tables ReadTables() {
    auto read = [](std::string_view path) { return rt::ReadWholeFile(path).value_or(std::string()); };
    std::string units = read("TXT\\Einheiten.info");
    std::string buildings = read("TXT\\Gebaeude.info");
    std::string research = read("TXT\\Forschung.info");
    std::string weapons = read("TXT\\Waffen.info");
    std::string effects = read("TXT\\Wirkung.info");
    return ParseTables({units, buildings, research, weapons, effects});
}

int32_t DamageFactor(const Tables& tables, int32_t weapon, int32_t unitClass) {
    if (weapon < 0 || weapon >= kDamageTableSize || unitClass < 0 || unitClass >= kDamageTableSize) return 0;
    return tables.DamageTable[weapon][unitClass];
}

}  // namespace game
