#include "game/play/rules/commands/production_queue.h"

#include "runtime/core/decimal.h"

namespace play {
namespace {

constexpr size_t kItemLength = 4;
constexpr size_t kTimeLength = 6;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, then (where allowed) a minus, then one digit at least up to the field's end.
bool IsNumberField(std::string_view field, bool signAllowed) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (signAllowed && i < field.size() && field[i] == '-') ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i)
        if (!IsDigit(field[i])) return false;
    return true;
}

}  // namespace

int32_t QueueEntryItem(std::string_view queue, size_t start) {
    if (start > queue.size() || queue.size() - start < kQueueEntryLength) return -1;
    const std::string_view item = queue.substr(start, kItemLength);
    if (!IsNumberField(item, false) || !IsNumberField(queue.substr(start + kItemLength, kTimeLength), true))
        return -1;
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

}  // namespace play
