// A building's production queue: 10-character entries, the item's number in 4 characters and its
// production time in 6, oldest first. Maps and save games bring queues too, so entries are checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace play {

inline constexpr size_t kQueueEntryLength = 10;

struct QueueEntry {
    int32_t Item = 0;
    int32_t Time = 0;  // game seconds
};

// Research numbers lie between 700 and 1000, units above 1000 within the item tables.
bool IsResearchItem(int32_t item);
bool IsUnitItem(int32_t item);
bool IsProductionItem(int32_t item);

// Takes the first entry off the queue. An entry that is cut short, holds no number in either field or
// names no item is passed over, and the next one is taken; nothing when the queue runs out.
std::optional<QueueEntry> TakeQueueEntry(std::string& queue);

}  // namespace play
