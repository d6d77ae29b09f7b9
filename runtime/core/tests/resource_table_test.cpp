/*
 * Checks rt::NumberedTable, which stores entries under numbers from 0 up to a maximum. Create
 * grows the table as needed and refuses numbers out of range with null, while Find accepts
 * whatever number it is given and never grows anything. Entries stay at their address during
 * growth, so pointers from Create remain usable until that number is created again or the table is
 * cleared.
 */
#include "runtime/core/resource_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    Picture() = default;
    Picture(int w, std::string n) : width(w), name(std::move(n)) {}
    int width = 0;
    std::string name;
    std::unique_ptr<int> owned;  // tables hold entries that cannot be copied
};

TEST(NumberedTable, CreateGrowsOnDemandAndFindsWhatWasCreated) {
    rt::NumberedTable<Picture> t;
    EXPECT_EQ(t.MaxNumber(), rt::kMaxResourceNumber);
    EXPECT_EQ(t.Extent(), 0);
    Picture* p = t.Create(7002, 512, "LOGO");
    ASSERT_NE(p, nullptr);
    // The extent is the highest created number plus one, 7002 + 1, while Count covers only numbers
    // that hold an entry.
    EXPECT_EQ(t.Extent(), 7003);
    EXPECT_EQ(t.Count(), 1u);
    EXPECT_EQ(t.Find(7002), p);
    EXPECT_EQ(t.Find(7002)->name, "LOGO");
    EXPECT_EQ(t.Find(7001), nullptr);
    EXPECT_EQ(t.Find(0), nullptr);
}

TEST(NumberedTable, AnyNumberMayBeAskedAndNeverGrowsTheTable) {
    rt::NumberedTable<Picture> t;
    t.Create(10);
    const int32_t asked[] = {-1,
                             std::numeric_limits<int32_t>::min(),
                             11,
                             4000,
                             rt::kMaxResourceNumber,
                             rt::kMaxResourceNumber + 1,
                             std::numeric_limits<int32_t>::max()};
    for (int32_t n : asked) EXPECT_EQ(t.Find(n), nullptr) << n;
    EXPECT_EQ(t.Extent(), 11);
    EXPECT_EQ(t.Count(), 1u);
    const rt::NumberedTable<Picture>& c = t;
    EXPECT_EQ(c.Find(-5), nullptr);
    EXPECT_NE(c.Find(10), nullptr);
}

TEST(NumberedTable, CreateRefusesNumbersOutsideItsRange) {
    // The maximum itself is allowed: 0 to 100 fit, which gives an extent of 101.
    rt::NumberedTable<Picture> t(100);
    EXPECT_NE(t.Create(0), nullptr);
    EXPECT_NE(t.Create(100), nullptr);
    EXPECT_EQ(t.Create(101), nullptr);
    EXPECT_EQ(t.Create(-1), nullptr);
    EXPECT_EQ(t.Create(std::numeric_limits<int32_t>::max()), nullptr);
    EXPECT_EQ(t.Extent(), 101);
    EXPECT_EQ(t.Count(), 2u);
    // A negative maximum leaves no valid number, not even 0.
    rt::NumberedTable<Picture> none(-3);
    EXPECT_EQ(none.Create(0), nullptr);
}

TEST(NumberedTable, EntriesKeepTheirPlaceWhileTheTableGrowsAndARecreatedOneIsFresh) {
    rt::NumberedTable<Picture> t;
    Picture* small = t.Create(5, 16, "50a");
    small->owned = std::make_unique<int>(1);
    // Forces growth far beyond the first entry, whose address must not change.
    t.Create(60000, 1, "far");
    EXPECT_EQ(t.Find(5), small);
    EXPECT_EQ(*t.Find(5)->owned, 1);

    // Creating an existing number replaces its entry: the width is back to 0, the owned value is
    // gone and the count stays at 2.
    Picture* again = t.Create(5);
    EXPECT_EQ(t.Find(5), again);
    EXPECT_EQ(again->width, 0);
    EXPECT_EQ(again->owned, nullptr);
    EXPECT_EQ(t.Count(), 2u);
}

TEST(NumberedTable, ForEachVisitsInNumberOrderAndClearReleasesAll) {
    rt::NumberedTable<Picture> t;
    // Created out of order, with the width equal to the number, so the visit can check both the
    // order and the pairing.
    for (int32_t n : {300, 2, 41}) t.Create(n, n, "");
    std::vector<int32_t> seen;
    t.ForEach([&](int32_t n, Picture& p) {
        EXPECT_EQ(p.width, n);
        seen.push_back(n);
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 41, 300}));
    t.Clear();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_EQ(t.Extent(), 0);
    EXPECT_EQ(t.Find(41), nullptr);
    EXPECT_NE(t.Create(41), nullptr);
}

}  // namespace
