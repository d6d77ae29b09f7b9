// The network's wire format: fixed 30000-byte messages whose first text names their kind, the host's
// trailer behind each message it sends, long messages carried in consecutive frames, and the file transfer
// that hands a save game over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace net {

inline constexpr int32_t kDefaultPort = 6077;
inline constexpr size_t kFrameBytes = 30000;  // every message on the wire, and each bank, is at least this
inline constexpr int32_t kListenBacklog = 100;

// Written over the start of the receive bank once its message has been handled; never sent.
inline constexpr std::string_view kConsumed = "LEER";

// The host's trailer: the client's player number and its first view offset x and y.
inline constexpr size_t kTrailerBytes = 12;

// A message that does not fit one frame (with its trailer) travels as a frame of the kind kLongKind that
// holds the whole message's length (u32) and its first bytes, then as many further frames as the rest needs,
// the last one filled up with zeros. A receiver collects them into one message; one longer than
// kMaxMessageBytes is dropped whole.
inline constexpr std::string_view kLongKind = "TEILE";
inline constexpr size_t kLongHeaderBytes = kLongKind.size() + 1 + 4;
inline constexpr size_t kMaxMessageBytes = 4u * 1024 * 1024;

// A file transfer: the 8 characters of the mark, the file's length n (u32 little-endian), n bytes.
inline constexpr std::string_view kFileMark = "XQVTSFLE";
inline constexpr size_t kFileHeaderBytes = 12;

// Messages that only repeat the sender's state: one that waits to be handed over is replaced by the next such
// message of the same peer, so a receiver that takes fewer messages than its peers send never falls behind.
// A state message with a chat line is never replaced.
inline constexpr std::string_view kStateKind = "DATEN";
inline constexpr std::string_view kNoChat = "NOCHAT";
inline constexpr std::string_view kPlayerKind = "PLAYER";

// Six players: the host is player 1, its clients 2 to 6.
inline constexpr int32_t kMaxPlayers = 6;
inline constexpr int32_t kMaxClients = kMaxPlayers - 1;

}  // namespace net
