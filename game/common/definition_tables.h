// The definition tables of "TXT\*.info": the item tables filled at start-up, the damage table, and the rows
// that objects take their further values from when they are created.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Item tables are indexed by ItemId 0 to 3001; rows with other ids are skipped.
constexpr int32_t kItemTableSize = 3002;
// DamageTable is indexed by weapon 0..6 and unit class 0..6; the entries with index 0 stay 0.
constexpr int32_t kDamageTableSize = 7;

// A row of "Einheiten.info". A "Typ" outside 1..6 reads as class 0, which takes no damage.
struct UnitRow {
    int32_t Id = 0;
    int32_t Class = 0;  // "Typ"
    int32_t Price = 0;  // "Kosten"
    int32_t MaxHp = 0;  // "TP"
    int32_t MaxSpeed = 0;
    int32_t TurnRate = 0;
    int32_t Weapon = 0;
    int32_t BuildTime = 0;  // "Bauzeit"
};

// A row of "Gebaeude.info".
struct BuildingRow {
    int32_t Id = 0;
    int32_t Price = 0;
    int32_t MaxHp = 0;
    int32_t ProgressTotal = 0;  // "Bauzeit"
    int32_t Energy = 0;         // "Energie"
};

// A row of "Waffen.info".
struct WeaponRow {
    int32_t Id = 0;
    int32_t Range = 0;  // "RW"
    int32_t ShotSpeed = 0;
    int32_t ReloadTime = 0;    // "Sf"
    int32_t RepairPower = 0;   // "HK"
    int32_t CollectPower = 0;  // "SK"
    int32_t Damage = 0;        // "ZK"
};

struct Tables {
    // The rows of each file up to its first empty line, in file order.
    std::vector<UnitRow> Units;
    std::vector<BuildingRow> Buildings;
    std::vector<WeaponRow> Weapons;

    std::array<int32_t, kItemTableSize> ItemPrice{};
    std::array<std::string, kItemTableSize> ItemName;
    std::array<std::string, kItemTableSize> ItemValueText;
    // [weapon][class]: thousandths of full damage. Index it through DamageFactor.
    std::array<std::array<int32_t, kDamageTableSize>, kDamageTableSize> DamageTable{};
};

// The bytes of the five files; a missing file is empty.
struct TableFiles {
    std::string_view Einheiten, Gebaeude, Forschung, Waffen, Wirkung;
};

Tables ParseTables(const TableFiles& files);
// Start-up reading of "TXT\Einheiten.info", "TXT\Gebaeude.info", "TXT\Forschung.info", "TXT\Waffen.info"
// and "TXT\Wirkung.info"; a file that cannot be read counts as empty, and nothing is reported.
Tables ReadTables();

// The last row whose id equals id, or nullptr: then nothing is delivered and the caller keeps its values.
template <class Row>
const Row* FindInfoRow(const std::vector<Row>& rows, int32_t id) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->Id == id) return &*it;
    return nullptr;
}

// The damage factor of a weapon against a unit class; 0 for numbers outside the table.
int32_t DamageFactor(const Tables& tables, int32_t weapon, int32_t unitClass);

// The item tables by a number that may come from a map or a save: 0 and "" outside the tables.
inline int32_t PriceOf(const std::array<int32_t, kItemTableSize>& prices, int64_t id) {
    return id >= 0 && id < kItemTableSize ? prices[static_cast<size_t>(id)] : 0;
}
inline int32_t PriceOf(const Tables& tables, int64_t id) {
    return PriceOf(tables.ItemPrice, id);
}
inline std::string_view NameOf(const Tables& tables, int64_t id) {
    return id >= 0 && id < kItemTableSize ? std::string_view(tables.ItemName[static_cast<size_t>(id)])
                                          : std::string_view();
}
inline std::string_view ValueTextOf(const Tables& tables, int64_t id) {
    return id >= 0 && id < kItemTableSize ? std::string_view(tables.ItemValueText[static_cast<size_t>(id)])
                                          : std::string_view();
}

}  // namespace game
