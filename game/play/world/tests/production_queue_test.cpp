#include "game/play/world/production_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace play {
namespace {

TEST(ProductionQueue, EntriesAreReadWhereTheyStartAndOnlyWhenWhole) {
    struct Case {
        std::string queue;
        int32_t item;
        int32_t count;
        size_t first;
    };
    const Case cases[] = {
        {"", 2201, 0, kNoQueueEntry},
        {"2201   600", 2201, 1, 0},
        {"2402   9002201   6002201   600", 2201, 2, 10},
        {" 712  3000", 712, 1, 0},              // the computer player's leading blank
        {"0712  3000", 712, 1, 0},              // the buttons' leading zero
        {"2402  22012201   600", 2201, 1, 10},  // the number inside a time is no entry
        {"2201   600 ", 2201, 1, 0},            // a character over
        {"2201   60", 2201, 0, kNoQueueEntry},
        {"2201  +600", 2201, 0, kNoQueueEntry},
        {"2201  6-00", 2201, 0, kNoQueueEntry},
        {"2201     -", 2201, 0, kNoQueueEntry},
        {"    2201  ", 2201, 0, kNoQueueEntry},
        {"2201\n  600", 2201, 0, kNoQueueEntry},
        {"2201   6002201", 2201, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountQueueEntries(c.queue, c.item), c.count) << "\"" << c.queue << "\"";
        EXPECT_EQ(FindQueueEntry(c.queue, c.item), c.first) << "\"" << c.queue << "\"";
    }
    EXPECT_EQ(QueueEntryItem("2402   900", 0), 2402);
    EXPECT_EQ(QueueEntryItem("2402   900", 1), -1);
    EXPECT_EQ(QueueEntryItem("2402   900", 10), -1);
    EXPECT_EQ(QueueEntryItem("2402   900", 11), -1) << "a start beyond the end";
    EXPECT_EQ(CountQueueEntries("xxxxxxxxxx", -1), 0) << "damage is no item of its own";
}

// The readers stop at the queue's end also where the bytes behind it would complete an entry.
TEST(ProductionQueue, NothingIsReadPastTheQueuesEnd) {
    const std::string bytes = "2201   6002201   600";
    const std::string_view queue(bytes.data(), 15);
    EXPECT_EQ(CountQueueEntries(queue, 2201), 1);
    EXPECT_EQ(QueueEntryItem(queue, 10), -1);
}

}  // namespace
}  // namespace play
