#include "runtime/core/record_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rec {
    int v = 0;
};
using List = rt::RecordList<Rec>;

// Reads through the const visitor, which leaves the current record alone, so a test can check the
// contents in the middle of a sequence.
std::vector<int> Values(const List& l) {
    std::vector<int> out;
    l.ForEachConst([&](const Rec& r) { out.push_back(r.v); });
    return out;
}

TEST(RecordList, AddLinksAfterCurrentOrFirst) {
    List l;
    l.Add({1});  // empty: first
    l.Add({2});  // after 1
    l.Add({3});  // after 2
    EXPECT_EQ(Values(l), (std::vector<int>{1, 2, 3}));
    l.First();
    l.Add({9});  // after 1, becomes current
    EXPECT_EQ(l.Current().v, 9);
    EXPECT_EQ(Values(l), (std::vector<int>{1, 9, 2, 3}));
    l.Rewind();
    l.Add({0});  // no current: links in as first
    EXPECT_EQ(Values(l), (std::vector<int>{0, 1, 9, 2, 3}));
    EXPECT_EQ(l.Count(), 5u);
}

TEST(RecordList, AnyConstWalksInListOrderUpToTheFirstMatch) {
    List l;
    EXPECT_FALSE(l.AnyConst([](const Rec&) { return true; }));
    for (int i = 1; i <= 4; ++i) l.Add({i});
    std::vector<int> seen;
    EXPECT_TRUE(l.AnyConst([&](const Rec& r) {
        seen.push_back(r.v);
        return r.v % 3 == 0;
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(l.AnyConst([](const Rec& r) { return r.v > 4; }));
}

TEST(RecordList, CompletedWalkLeavesLastCurrentSoAddAppends) {
    List l;
    for (int i = 1; i <= 3; ++i) l.Add({i});
    std::vector<int> seen;
    // The Next that returns false does not move off the last record, so the Add below appends.
    for (bool ok = l.First(); ok; ok = l.Next()) seen.push_back(l.Current().v);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(l.HasCurrent());
    EXPECT_EQ(l.Current().v, 3);
    l.Add({4});
    EXPECT_EQ(Values(l), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RecordList, DeleteDuringWalkVisitsSuccessorOnce) {
    // Delete the head, a middle record and the tail in one walk.
    List l;
    for (int i = 1; i <= 5; ++i) l.Add({i});
    std::vector<int> seen;
    for (bool ok = l.First(); ok; ok = l.Next()) {
        seen.push_back(l.Current().v);
        // Deleting 1 leaves no current record and Next starts at the head, now 2. Deleting 3 steps
        // back to 2, from where Next finds 4.
        if (l.Current().v % 2 == 1) l.DeleteCurrent();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(l), (std::vector<int>{2, 4}));
    EXPECT_EQ(l.Current().v, 4);  // the tail's predecessor
}

TEST(RecordList, DeleteMakesPreviousCurrentOrNone) {
    List l;
    for (int i = 1; i <= 3; ++i) l.Add({i});
    l.First();
    l.Next();
    l.DeleteCurrent();  // 2 gone, 1 current
    EXPECT_EQ(l.Current().v, 1);
    l.DeleteCurrent();  // head gone: none current
    EXPECT_FALSE(l.HasCurrent());
    // With no current record Next goes to the first one, here 3, as 1 and 2 are gone.
    ASSERT_TRUE(l.Next());
    EXPECT_EQ(l.Current().v, 3);
    l.DeleteCurrent();
    EXPECT_TRUE(l.Empty());
    EXPECT_FALSE(l.First());
    EXPECT_FALSE(l.Next());
}

TEST(RecordList, AddDuringWalkThenPreviousVisitsNewRecordNext) {
    List l;
    for (int i = 1; i <= 3; ++i) l.Add({i});
    std::vector<int> seen;
    for (bool ok = l.First(); ok; ok = l.Next()) {
        seen.push_back(l.Current().v);
        if (l.Current().v == 2) {
            l.Add({20});
            // Add made 20 current. Stepping back to 2 lets the loop's Next visit 20; without it
            // the walk would go on to 3.
            l.Previous();
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 3}));
}

TEST(RecordList, NestedWalkWithKeepCurrentLeavesOuterWalkIntact) {
    List l;
    for (int i = 1; i <= 4; ++i) l.Add({i});
    std::vector<int> outer;
    int innerVisits = 0;
    for (bool ok = l.First(); ok; ok = l.Next()) {
        outer.push_back(l.Current().v);
        // Destroyed at the end of each pass, before the outer Next runs, so that Next continues
        // from the outer record. The inner walk makes 4 visits in each of 4 passes, 16 in all.
        rt::KeepCurrent<Rec> keep(l);
        for (bool in = l.First(); in; in = l.Next()) ++innerVisits;
    }
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(innerVisits, 16);
}

TEST(RecordList, KeepCurrentRestoresNoCurrent) {
    List l;
    l.Add({1});
    l.Rewind();
    {
        rt::KeepCurrent<Rec> keep(l);
        l.First();
    }
    EXPECT_FALSE(l.HasCurrent());
}

TEST(RecordList, RememberSelectAndStaleHandles) {
    List l;
    for (int i = 1; i <= 3; ++i) l.Add({i});
    l.First();
    l.Next();
    auto h = l.Remember();
    l.Last();
    ASSERT_TRUE(l.Select(h));
    EXPECT_EQ(l.Current().v, 2);
    l.DeleteCurrent();
    l.Add({7});  // reuses the freed node
    // The handle to the deleted 2 must not match 7, even though the node is in use again.
    EXPECT_FALSE(l.IsLive(h));
    EXPECT_FALSE(l.Select(h));
    // 7 was current after the Add, so a failed Select clears the current record.
    EXPECT_FALSE(l.HasCurrent());
    EXPECT_FALSE(l.Select(List::Handle{}));
}

TEST(RecordList, ReferencesStayValidAcrossAdds) {
    List l;
    Rec& first = l.Add({1});
    for (int i = 0; i < 10000; ++i) l.Add({i});
    EXPECT_EQ(first.v, 1);
}

TEST(RecordList, ClearEmptiesAndForgetsCurrent) {
    List l;
    for (int i = 1; i <= 3; ++i) l.Add({i});
    l.Clear();
    EXPECT_TRUE(l.Empty());
    EXPECT_FALSE(l.HasCurrent());
    l.Add({5});
    EXPECT_EQ(Values(l), (std::vector<int>{5}));
}

}  // namespace
