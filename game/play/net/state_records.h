// The records of the state message: a building, unit or shot as the save game lays it out, without its
// Selection, each number a rounded i32 and each cell position in pixels (x 32); a unit adds TrackLaid.
// The fields a record does not carry read as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/net/message_bank.h"
#include "game/play/save/save_layout.h"
#include "game/play/world/records.h"
#include "runtime/core/numbers.h"

namespace play {

class StateFieldWriter {
  public:
    explicit StateFieldWriter(net::MessageWriter& out) : out_(out) {}
    void I32(int32_t v) { out_.PutLong(v); }
    void F32(float v) { out_.PutLong(rt::Round(v)); }
    void CellPosition(float cells) { out_.PutLong(rt::Round(static_cast<double>(cells) * kPixelsPerCell)); }
    void Line(std::string_view text) { out_.PutString(text); }
    template <class T>
    void Selection(T) {}

  private:
    static constexpr int32_t kPixelsPerCell = 32;
    net::MessageWriter& out_;
};

class StateFieldReader {
  public:
    explicit StateFieldReader(net::MessageReader& in) : in_(in) {}
    void I32(int32_t& v) { v = in_.GetLong(); }
    void F32(float& v) { v = static_cast<float>(in_.GetLong()); }
    void CellPosition(float& cells) { cells = static_cast<float>(in_.GetLong()) / kPixelsPerCell; }
    void Line(std::string& text) { text.assign(in_.GetString()); }
    template <class T>
    void Selection(T& v) {
        v = 0;
    }

  private:
    static constexpr int32_t kPixelsPerCell = 32;
    net::MessageReader& in_;
};

// The record led by its owner.
inline void WriteStateRecord(net::MessageWriter& out, const BuildingRecord& b) {
    StateFieldWriter a(out);
    a.I32(b.Owner);
    save_layout::BuildingFields(a, b);
}
inline void WriteStateRecord(net::MessageWriter& out, const UnitRecord& u) {
    StateFieldWriter a(out);
    a.I32(u.Owner);
    save_layout::UnitFields(a, u);
    a.I32(u.TrackLaid);
}
inline void WriteStateRecord(net::MessageWriter& out, const ShotRecord& s) {
    StateFieldWriter a(out);
    a.I32(s.Owner);
    save_layout::ShotFields(a, s);
}

// Reads a record after its leading owner.
inline void ReadStateRecord(net::MessageReader& in, BuildingRecord& b) {
    StateFieldReader a(in);
    save_layout::BuildingFields(a, b);
}
inline void ReadStateRecord(net::MessageReader& in, UnitRecord& u) {
    StateFieldReader a(in);
    save_layout::UnitFields(a, u);
    a.I32(u.TrackLaid);
    u.PlayerOrder = 0;
    u.TrackX = 0;
    u.TrackY = 0;
    u.TrackHeading = 0;
}
inline void ReadStateRecord(net::MessageReader& in, ShotRecord& s) {
    StateFieldReader a(in);
    save_layout::ShotFields(a, s);
    s.Generation = 0;
}

}  // namespace play
