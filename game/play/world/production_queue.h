// A building's production queue: entries of 10 characters, oldest first, the item's number in 4 (leading
// blanks allowed) and its production time in 6, right-aligned with blanks. Queues come from maps and saves
// as well, so the readers pass over whatever is no whole entry and never read past the queue's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace play {

inline constexpr size_t kQueueEntryLength = 10;
inline constexpr size_t kNoQueueEntry = std::string_view::npos;

struct QueueEntry {
    int32_t Item = 0;
    int32_t Time = 0;  // game seconds
};

// Research numbers lie between 700 and 1000, units above 1000 within the item tables.
bool IsResearchItem(int32_t item);
bool IsUnitItem(int32_t item);
bool IsProductionItem(int32_t item);

// Takes the first entry off the queue. An entry that is no whole entry or names no item of production is
// passed over, and the next one is taken; nothing when the queue runs out.
std::optional<QueueEntry> TakeQueueEntry(std::string& queue);

// The item of the entry that starts at start, or -1 when the characters there are no whole entry.
int32_t QueueEntryItem(std::string_view queue, size_t start);
// The number of entries of the item.
int32_t CountQueueEntries(std::string_view queue, int32_t item);
// Where the item's first entry starts (a multiple of 10), or kNoQueueEntry.
size_t FindQueueEntry(std::string_view queue, int32_t item);

}  // namespace play
