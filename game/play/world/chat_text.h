// The text of a chat line, typed here or read from another machine: only characters the sprite font
// draws, and no longer than a typed line, so that no line makes a wide empty box in the ticker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace play {

inline constexpr int32_t kChatMax = 60;  // characters of a typed chat line
// A line from another machine starts with its sender's mark, "Spieler 6: " at the longest.
inline constexpr size_t kSenderMarkMax = std::string_view("Spieler 6: ").size();
inline constexpr size_t kReceivedChatMax = kChatMax + kSenderMarkMax;

// Keeps only the characters the sprite font draws, and at most `most` of them.
void KeepChatCharacters(std::string& line, size_t most = kChatMax);

}  // namespace play
