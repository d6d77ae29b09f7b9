#include "game/play/world/production_queue.h"

#include "game/common/definition_tables.h"

#include "runtime/core/decimal.h"

namespace play {
namespace {

constexpr size_t kItemLength = 4;
constexpr size_t kTimeLength = 6;
constexpr int32_t kFirstResearch = 700;  // research numbers lie above it
constexpr int32_t kFirstUnit = 1000;     // units above it

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, then one digit at least up to the field's end.
bool IsNumberField(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i)
        if (!IsDigit(field[i])) return false;
    return true;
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

int32_t QueueEntryItem(std::string_view queue, size_t start) {
    if (start > queue.size() || queue.size() - start < kQueueEntryLength) return -1;
    const std::string_view item = queue.substr(start, kItemLength);
    if (!IsNumberField(item) || !IsNumberField(queue.substr(start + kItemLength, kTimeLength))) return -1;
    return rt::ParseDecimal(rt::TrimBlanks(item));
}

int32_t CountQueueEntries(std::string_view queue, int32_t item) {
    int32_t count = 0;
    if (item < 0) return 0;
    for (size_t at = 0; at < queue.size(); at += kQueueEntryLength)
        if (QueueEntryItem(queue, at) == item) ++count;
    return count;
}

size_t FindQueueEntry(std::string_view queue, int32_t item) {
    if (item < 0) return kNoQueueEntry;
    for (size_t at = 0; at < queue.size(); at += kQueueEntryLength)
        if (QueueEntryItem(queue, at) == item) return at;
    return kNoQueueEntry;
}

std::optional<QueueEntry> TakeQueueEntry(std::string& queue) {
    while (queue.size() >= kQueueEntryLength) {
        const int32_t item = QueueEntryItem(queue, 0);
        const int32_t time =
            rt::ParseDecimal(rt::TrimBlanks(std::string_view(queue).substr(kItemLength, kTimeLength)));
        queue.erase(0, kQueueEntryLength);
        if (IsProductionItem(item)) return QueueEntry{item, time};
    }
    queue.clear();
    return std::nullopt;
}

}  // namespace play
