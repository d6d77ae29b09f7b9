#include "game/play/rules/commands/selection_removal.h"

#include "game/play/rules/commands/selection.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/rules/ground/wall_pieces.h"
#include "game/play/rules/units/unit_hunters.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

struct Deleted {
    bool Wall = false;
    bool Blocker = false;  // a building or a tower: the passability grid changes
};

float IdOf(const BuildingRecord& b) {
    return static_cast<float>(b.Id);
}
float IdOf(const UnitRecord& u) {
    return static_cast<float>(rt::Round(u.Id));
}

void Note(Deleted& deleted, const BuildingRecord& b) {
    deleted.Blocker = true;
    if (IsWallPieceType(b.Type)) deleted.Wall = true;
}
void Note(Deleted& deleted, const UnitRecord& u) {
    if (IsTowerType(u.Type)) deleted.Blocker = true;
}

// Deletes the current record of the list and releases the units that aimed at it.
template <class Record>
void DeleteCurrent(World& world, rt::RecordList<Record>& list, Deleted& deleted) {
    const Record& r = list.Current();
    const float id = IdOf(r);
    Note(deleted, r);
    list.DeleteCurrent();
    ReleaseHunters(world, id);
}

// The record a walk stands on is deleted last, by the walk's own rule, so the walk goes on from there.
template <class Record>
void DeleteSelected(World& world, rt::RecordList<Record>& list, Deleted& deleted) {
    const bool walking = list.HasCurrent();
    const auto walk = list.Remember();
    for (bool ok = list.First(); ok; ok = list.Next()) {
        if (IsSelected(list.Current()) && !(walking && list.Remember() == walk))
            DeleteCurrent(world, list, deleted);
    }
    if (!walking) {
        list.Rewind();
        return;
    }
    list.Select(walk);
    if (IsSelected(list.Current())) DeleteCurrent(world, list, deleted);
}

}  // namespace

void DeleteSelection(World& world) {
    Deleted deleted;
    DeleteSelected(world, world.Buildings, deleted);
    DeleteSelected(world, world.Units, deleted);
    if (deleted.Wall) UpdateWallPieces(world);
    if (deleted.Blocker) RebuildPassabilityGrid(world);
}

}  // namespace play
