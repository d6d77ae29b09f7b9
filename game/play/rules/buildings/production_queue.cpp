#include "game/play/rules/buildings/production_queue.h"

#include <string_view>

#include "game/common/definition_tables.h"
#include "runtime/core/decimal.h"

namespace play {
namespace {

constexpr size_t kItemLength = 4;
constexpr int32_t kFirstResearch = 700;  // research numbers lie above it
constexpr int32_t kFirstUnit = 1000;     // units above it

// Digits with blanks around them, nothing else.
bool IsNumberField(std::string_view field) {
    const std::string_view digits = rt::TrimBlanks(field);
    if (digits.empty()) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<QueueEntry> ReadEntry(std::string_view entry) {
    const std::string_view item = entry.substr(0, kItemLength);
    const std::string_view time = entry.substr(kItemLength);
    if (!IsNumberField(item) || !IsNumberField(time)) return std::nullopt;
    const QueueEntry read{rt::ParseDecimal(item), rt::ParseDecimal(time)};
    if (!IsProductionItem(read.Item)) return std::nullopt;
    return read;
}

}  // namespace

bool IsResearchItem(int32_t item) {
    return item > kFirstResearch && item < kFirstUnit;
}

bool IsUnitItem(int32_t item) {
    return item > kFirstUnit && item < game::kItemTableSize;
}

bool IsProductionItem(int32_t item) {
    return IsResearchItem(item) || IsUnitItem(item);
}

std::optional<QueueEntry> TakeQueueEntry(std::string& queue) {
    while (queue.size() >= kQueueEntryLength) {
        const std::optional<QueueEntry> entry =
            ReadEntry(std::string_view(queue).substr(0, kQueueEntryLength));
        queue.erase(0, kQueueEntryLength);
        if (entry) return entry;
    }
    queue.clear();
    return std::nullopt;
}

}  // namespace play
