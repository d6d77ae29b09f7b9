// The sections of a ".sav" file in file order. One field list serves both directions: it is called with a
// SaveWriter and a const record or World, or with a SaveReader and a fresh one to fill. The record lists
// also lay out the records of the network's state message, which carries no Selection.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/play/save/save_bytes.h"
#include "game/play/save/save_checks.h"
#include "game/play/save/save_game.h"
#include "game/play/world/grid.h"
#include "game/play/world/world.h"
#include "runtime/core/record_list.h"

namespace play::save_layout {

inline constexpr int32_t kStatsSavedPlayers = 4;

inline constexpr auto BuildingFields = [](auto& a, auto& b) {
    a.I32(b.Id);
    a.I32(b.Type);
    a.I32(b.Width);
    a.I32(b.Height);
    a.I32(b.Owner);
    a.F32(b.Hp);
    a.F32(b.MaxHp);
    a.F32(b.Progress);
    a.F32(b.ProgressTotal);
    a.CellPosition(b.TileX);
    a.CellPosition(b.TileY);
    a.Selection(b.Selection);
    a.I32(b.CurrentItem);
    a.Line(b.Queue);
    a.F32(b.ItemTimeLeft);
    a.F32(b.ItemTimeTotal);
    a.I32(b.Energy);
    a.F32(b.RallyX);
    a.F32(b.RallyY);
    a.I32(b.Stance);
    a.I32(b.LifeState);
    a.I32(b.SpriteVariant);
};

// PlayerOrder and the track fields are not stored.
inline constexpr auto UnitFields = [](auto& a, auto& u) {
    a.F32(u.Id);
    a.F32(u.Type);
    a.I32(u.Width);
    a.I32(u.Height);
    a.I32(u.Class);
    a.I32(u.Owner);
    a.F32(u.Hp);
    a.F32(u.MaxHp);
    a.CellPosition(u.X);
    a.CellPosition(u.Y);
    a.I32(u.PushCount);
    a.F32(u.Heading);
    a.F32(u.TurnVelocity);
    a.F32(u.TurnRate);
    a.F32(u.Speed);
    a.F32(u.MaxSpeed);
    a.F32(u.TargetId);
    a.F32(u.DestX);
    a.F32(u.DestY);
    a.Selection(u.Selection);
    a.I32(u.Weapon);
    a.F32(u.Range);
    a.F32(u.ShotSpeed);
    a.F32(u.ReloadTimer);
    a.F32(u.ReloadTime);
    a.F32(u.CollectPower);
    a.F32(u.Damage);
    a.F32(u.RepairPower);
    a.I32(u.Cargo);
    a.I32(u.Stance);
    a.F32(u.WaypointX);
    a.F32(u.WaypointY);
    a.Line(u.Path);
    a.I32(u.LifeState);
    a.I32(u.Group);
};

// X and Y are pixels already; Generation is not stored.
inline constexpr auto ShotFields = [](auto& a, auto& s) {
    a.I32(s.ShooterId);
    a.F32(s.Kind);
    a.I32(s.Owner);
    a.F32(s.X);
    a.F32(s.Y);
    a.F32(s.Direction);
    a.F32(s.Speed);
    a.F32(s.Damage);
    a.F32(s.RepairPower);
    a.F32(s.Lifetime);
};

inline constexpr auto DecorationFields = [](auto& a, auto& d) {
    a.I32(d.Sprite);
    a.I32(d.TileX);
    a.I32(d.TileY);
    a.I32(d.Angle);
};

inline constexpr auto SandstormFields = [](auto& a, auto& s) {
    a.F32(s.X);
    a.F32(s.Y);
    a.F32(s.Direction);
    a.I32(s.Reserved);
};

template <class A, class P>
void PlayerEconomy(A& a, P& p) {
    a.I32(p.Money);
    a.I32(p.Energy);
    a.I32(p.Research712);
    a.I32(p.Research713);
    a.I32(p.Research714);
    a.I32(p.Research715);
    a.I32(p.Research716);
    a.I32(p.Research722);
    a.I32(p.Research723);
    a.I32(p.Research724);
    a.I32(p.Research725);
    a.I32(p.Research726);
    a.I32(p.Research731);
    a.I32(p.Research732);
    a.I32(p.Research733);
    a.I32(p.Research734);
}

template <class A, class P>
void PlayerStatistics(A& a, P& p) {
    a.I32(p.Harvested);
    a.I32(p.UnitsLost);
    a.I32(p.UnitsKilled);
    a.I32(p.BuildingsLost);
    a.I32(p.BuildingsDestroyed);
    a.I32(p.AiMask);
    a.I32Clamped(p.StartX, 0, kGridSize - 1);
    a.I32Clamped(p.StartY, 0, kGridSize - 1);
}

// The count, then the records the loader keeps, at most limit of them. Each record is checked as the loader
// will see it, with its values rounded.
template <class T, class Fields, class Keep>
void List(SaveWriter& w, const rt::RecordList<T>& list, int32_t limit, Fields fields, Keep keep) {
    SaveWriter records;
    int32_t count = 0;
    list.ForEachConst([&](const T& record) {
        if (count == limit) return;
        SaveWriter one;
        fields(one, record);
        SaveReader back(one.Bytes());
        T stored{};
        fields(back, stored);
        if (!one.Ok() || !keep(stored)) return;
        records.Append(one);
        ++count;
    });
    w.I32(count);
    w.Append(records);
}

// Appends to an empty list in file order; records beyond the limit are read and dropped.
template <class T, class Fields, class Keep>
void List(SaveReader& r, rt::RecordList<T>& list, int32_t limit, Fields fields, Keep keep) {
    int32_t count;
    r.I32(count);
    r.Check(count >= 0);
    for (int32_t i = 0; i < count && r.Ok(); ++i) {
        T record{};
        fields(r, record);
        if (r.Ok() && static_cast<int32_t>(list.Count()) < limit && keep(record)) list.Add(std::move(record));
    }
}

inline void TaskText(SaveWriter& w, const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        line += text[i] == '\r' || text[i] == '\n' ? '\0' : text[i];
    }
    if (w.Check(line.size() <= kMaxSaveTaskTextBytes)) w.LineWithZeros(line);
}

inline void TaskText(SaveReader& r, std::string& text) {
    std::string line;
    r.LineWithZeros(line);
    if (!r.Check(line.size() <= kMaxSaveTaskTextBytes)) return;
    text.clear();
    for (char c : line) {
        if (c == '\0')
            text += "\r\n";
        else
            text += c;
    }
}

// An index past the last sample is stored as kStatsSamples: every sample is full.
inline void StatsSampleIndex(SaveWriter& w, int32_t index) {
    w.I32Clamped(index, 0, kStatsSamples);
}

inline void StatsSampleIndex(SaveReader& r, int32_t& index) {
    r.I32(index);
    r.Check(index >= 0 && index <= kStatsSamples);
}

using MissionLineArray = std::array<std::string, kMissionLines>;

// Entry 0 always, then each entry up to the first empty one.
inline void MissionLines(SaveWriter& w, const MissionLineArray& lines) {
    for (int32_t i = 0; i < kMissionLines - 1 && (i == 0 || !lines[i].empty()); ++i) {
        if (!w.Check(IsMissionLine(lines[i]))) return;
        w.Line(lines[i]);
    }
}

// Every line to the end of the file, empty ones included, from entry 0 on; entry 0 is always there.
inline void MissionLines(SaveReader& r, MissionLineArray& lines) {
    r.Check(!r.AtEnd());
    for (int32_t i = 0; i < kMissionLines - 1 && !r.AtEnd() && r.Ok(); ++i) {
        r.Line(lines[i]);
        r.Check(IsMissionLine(lines[i]));
    }
}

template <class A, class W, class V>
void Sections(A& a, W& world, V& values) {
    // 1 to 3: the object lists.
    List(a, world.Buildings, kMaxSavedBuildings, BuildingFields, KeepsBuilding);
    List(a, world.Units, kMaxSavedUnits, UnitFields, KeepsUnit);
    List(a, world.Shots, kMaxSavedShots, ShotFields, KeepsShot);

    // 4 and 5: view, map size and ground, rows outer.
    a.F32(values.CameraX);
    a.F32(values.CameraY);
    a.I32(world.MapIndex);
    a.I32(world.MapWidth);
    a.I32(world.MapHeight);
    if (!a.Check(IsSavedMapSize(world.MapWidth) && IsSavedMapSize(world.MapHeight))) return;
    for (int32_t y = 1; y <= world.MapHeight - 1; ++y)
        for (int32_t x = 1; x <= world.MapWidth - 1; ++x) a.I32(world.TerrainGrid(x, y));

    // 6 to 8: clock, players, who plays here.
    a.I32(world.NextObjectId);
    a.I32(world.DayClock);
    for (int32_t p = 1; p <= kLastPlayer; ++p) PlayerEconomy(a, world.Players[p]);
    a.I32(world.PlayerCount);
    a.I32(world.LocalPlayer);
    if (!a.Check(world.PlayerCount >= 0 && world.PlayerCount <= kLastPlayer &&
                 IsPlayerNumber(world.LocalPlayer)))
        return;

    // 9: fog, one row and one column beyond the map.
    for (int32_t y = 0; y <= world.MapHeight; ++y)
        for (int32_t x = 0; x <= world.MapWidth; ++x) a.I32(world.FogGrid(x, y));

    // 10 to 12: time, statistics; the sample being filled is stored too, up to the last sample there is.
    a.I32(world.GameTime);
    a.I32(world.MissionFlag);
    for (int32_t p = 1; p <= kLastPlayer; ++p) PlayerStatistics(a, world.Players[p]);
    StatsSampleIndex(a, world.StatsSampleIndex);
    const int32_t lastSample = std::clamp(world.StatsSampleIndex, 0, kStatsSamples - 1);
    for (int32_t i = 0; i <= lastSample; ++i) {
        for (int32_t p = 1; p <= kStatsSavedPlayers; ++p) {
            auto& sample = world.StatsHistory[p][i];
            a.I32(sample.Units);
            a.I32(sample.Buildings);
            a.I32(sample.Money);
        }
    }

    // 13 and 14: decorations and storms (the loader's caller replaces the storms).
    List(a, world.Decorations, kMaxSavedDecorations, DecorationFields, KeepsDecoration);
    List(a, world.Sandstorms, kMaxSavedStorms, SandstormFields, [](const SandstormRecord&) { return true; });

    // 15 and 16: settings, task text, mission lines.
    a.I32Clamped(values.F9_Sturm, 0, kMaxSandstorms);
    a.I32Clamped(values.Schwierigkeitsgrad, 1, 3);
    a.I32Clamped(values.TagNacht, -1, 1);
    TaskText(a, world.MissionTaskText);
    MissionLines(a, world.MissionLines);
}

}  // namespace play::save_layout
