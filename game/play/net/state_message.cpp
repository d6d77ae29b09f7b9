#include "game/play/net/state_message.h"

#include <algorithm>
#include <string_view>

#include "game/common/settings.h"
#include "game/net/wire_format.h"
#include "game/play/net/state_records.h"
#include "game/play/save/save_checks.h"
#include "game/play/save/save_game.h"
#include "game/play/world/add_records.h"
#include "game/play/world/chat_text.h"

namespace play {
namespace {

constexpr std::string_view kChat = "CHAT";
constexpr int32_t kStormFields = 4;
constexpr int32_t kClockFields = 3;

void PutChat(net::MessageWriter& out, const StateSender& sender) {
    if (!sender.ChatText) {
        out.PutString(net::kNoChat);
        return;
    }
    out.PutString(kChat);
    out.PutString("Spieler " + std::to_string(sender.LocalPlayer) + ": " + *sender.ChatText);
}

template <class T>
void PutList(net::MessageWriter& out, const rt::RecordList<T>& list) {
    out.PutLong(static_cast<int32_t>(list.Count()));
    list.ForEachConst([&](const T& record) { WriteStateRecord(out, record); });
}

void PutLists(const World& world, net::MessageWriter& out) {
    PutList(out, world.Buildings);
    PutList(out, world.Units);
    PutList(out, world.Shots);
}

// Passes over a message's values to see that they are all there.
class StateFieldSkipper {
  public:
    explicit StateFieldSkipper(net::MessageReader& in) : in_(in) {}
    template <class T>
    void I32(const T&) {
        in_.GetLong();
    }
    template <class T>
    void F32(const T&) {
        in_.GetLong();
    }
    template <class T>
    void CellPosition(const T&) {
        in_.GetLong();
    }
    template <class T>
    void Line(const T&) {
        in_.SkipString();
    }
    template <class T>
    void Selection(const T&) {}
    void Group(int32_t) { in_.GetLong(); }

  private:
    net::MessageReader& in_;
};

template <class T, class Fields>
bool SkipList(net::MessageReader& in, Fields fields, int32_t extraFields) {
    const int32_t count = in.GetLong();
    if (count < 0) return false;
    const T record{};
    StateFieldSkipper skip(in);
    for (int32_t k = 0; k < count && !in.Short(); ++k) {
        in.GetLong();
        fields(skip, record);
        for (int32_t f = 0; f < extraFields; ++f) in.GetLong();
    }
    return !in.Short();
}

// The whole message is there, from the chat marker on.
bool IsWhole(net::MessageReader in, bool fromHost) {
    if (in.GetString() == kChat) in.SkipString();
    in.GetLong();
    if (!fromHost) in.GetLong();
    if (!SkipList<BuildingRecord>(in, save_layout::BuildingFields, 0) ||
        !SkipList<UnitRecord>(in, save_layout::UnitFields, 1) ||
        !SkipList<ShotRecord>(in, save_layout::ShotFields, 0))
        return false;
    if (!fromHost) return true;
    const int32_t storms = in.GetLong();
    if (storms < 0) return false;
    for (int64_t f = 0; f < int64_t{storms} * kStormFields + kClockFields && !in.Short(); ++f) in.GetLong();
    return !in.Short();
}

std::string ReadChat(net::MessageReader& in, World& world) {
    if (in.GetString() != kChat) return {};
    // Another machine's line is no more to be trusted than its records.
    std::string chat(in.GetString());
    KeepChatCharacters(chat, kReceivedChatMax);
    AddInfoMessage(world, chat);
    return chat;
}

template <class T, class Doomed>
void DeleteWhere(rt::RecordList<T>& list, Doomed&& doomed) {
    for (list.Rewind(); list.Next();)
        if (doomed(list.Current())) list.DeleteCurrent();
}

// Appends every record of the list that take accepts and a save could hold, up to the save's limit.
template <class T, class Take>
void ReadList(net::MessageReader& in, rt::RecordList<T>& list, int32_t limit, bool (*keeps)(const T&),
              Take&& take) {
    const int32_t count = in.GetLong();
    list.Last();
    T record{};
    for (int32_t k = 0; k < count; ++k) {
        const int32_t owner = in.GetLong();
        ReadStateRecord(in, record);
        if (std::cmp_less(list.Count(), limit) && owner == record.Owner && take(owner) && keeps(record))
            list.Add(record);
    }
}

template <class Take>
void ReadLists(net::MessageReader& in, World& world, Take&& take) {
    ReadList(in, world.Buildings, kMaxSavedBuildings, KeepsBuilding, take);
    ReadList(in, world.Units, kMaxSavedUnits, KeepsUnit, take);
    ReadList(in, world.Shots, kMaxSavedShots, KeepsShot, take);
}

template <class Doomed>
void DeleteObjects(World& world, Doomed&& doomed) {
    DeleteWhere(world.Buildings, [&](const BuildingRecord& b) { return doomed(b.Owner); });
    DeleteWhere(world.Units, [&](const UnitRecord& u) { return doomed(u.Owner); });
    DeleteWhere(world.Shots, [&](const ShotRecord& s) { return doomed(s.Owner); });
}

void ReadStorms(net::MessageReader& in, World& world) {
    const int32_t count = in.GetLong();
    for (int32_t k = 0; k < count; ++k) {
        const int32_t x = in.GetLong();
        const int32_t y = in.GetLong();
        const int32_t direction = in.GetLong();
        const int32_t reserved = in.GetLong();
        if (std::cmp_less(world.Sandstorms.Count(), kMaxSavedStorms)) {
            world.Sandstorms.Last();
            AddSandstorm(world, static_cast<float>(x), static_cast<float>(y), static_cast<float>(direction),
                         reserved);
        }
    }
}

}  // namespace

void BuildClientStateMessage(const World& world, const StateSender& sender, net::MessageWriter& out) {
    out.PutString(net::kStateKind);
    PutChat(out, sender);
    out.PutLong(sender.LocalPlayer);
    out.PutLong(sender.FrameRate);
    PutLists(world, out);
}

void BuildHostStateMessage(const World& world, const StateSender& sender, float gameSpeed,
                           net::MessageWriter& out) {
    out.PutString(net::kStateKind);
    PutChat(out, sender);
    out.PutLong(sender.FrameRate);
    PutLists(world, out);
    out.PutLong(static_cast<int32_t>(world.Sandstorms.Count()));
    world.Sandstorms.ForEachConst([&](const SandstormRecord& s) {
        out.PutLong(rt::Round(s.X));
        out.PutLong(rt::Round(s.Y));
        out.PutLong(rt::Round(s.Direction));
        out.PutLong(s.Reserved);
    });
    out.PutLong(world.DayClock);
    out.PutLong(world.GameTime);
    out.PutLong(rt::Round(gameSpeed));
}

StateReceived ApplyHostStateMessage(World& world, net::NetMessage& bank, float& gameSpeed) {
    net::MessageReader in(bank);
    if (in.GetString() != net::kStateKind || !IsWhole(in, true)) return {};
    StateReceived got;
    got.Chat = ReadChat(in, world);
    got.FrameRate = in.GetLong();
    world.Sandstorms.Clear();
    const int32_t local = world.LocalPlayer;
    DeleteObjects(world, [local](int32_t owner) { return owner != local; });
    ReadLists(in, world, [local](int32_t owner) { return IsPlayerNumber(owner) && owner != local; });
    ReadStorms(in, world);
    world.DayClock = in.GetLong();
    world.GameTime = in.GetLong();
    gameSpeed = static_cast<float>(std::clamp(in.GetLong(), game::kMinGameSpeed, game::kMaxGameSpeed));
    net::MarkConsumed(bank);
    got.Applied = true;
    return got;
}

StateReceived ApplyClientStateMessage(World& world, net::NetMessage& bank, int32_t sender) {
    net::MessageReader in(bank);
    if (in.GetString() != net::kStateKind || !IsWhole(in, false) || !IsPlayerNumber(sender)) return {};
    StateReceived got;
    got.Chat = ReadChat(in, world);
    in.GetLong();  // the number the message gives its sender: the connection tells it
    got.FrameRate = in.GetLong();
    DeleteObjects(world, [sender](int32_t owner) { return owner == sender; });
    ReadLists(in, world, [sender](int32_t owner) { return owner == sender; });
    net::MarkConsumed(bank);
    got.Applied = true;
    return got;
}

}  // namespace play
