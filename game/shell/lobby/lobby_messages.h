// The lobby's and the pause screen's messages: their kinds, reading a client's player number from the
// host's trailer, and the save names that peers send, which are used only when they are plain file names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/net/message_bank.h"
#include "game/net/wire_format.h"

namespace shell {

inline constexpr std::string_view kStartKind = "START";
inline constexpr std::string_view kStartFromSaveKind = "START_LADEN";
inline constexpr std::string_view kResumeKind = "WEITER";
inline constexpr std::string_view kSaveKind = "SAVE";

// A client's number from a host's trailer: one of the client players 2 to 6, or nothing.
std::optional<int32_t> ClientPlayerNumber(int32_t number);
// A save name from a peer: a plain file name, or nothing.
std::optional<std::string_view> PeerSaveName(net::MessageReader& in);

}  // namespace shell
