#include "runtime/media/shelf_packer.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(ShelfPacker, FillsShelvesLeftToRightAndOpensTheNextUnderTheHighest) {
    ShelfPacker page(10);
    EXPECT_EQ(page.Place(4, 3), (Point{0, 0}));
    EXPECT_EQ(page.Place(4, 5), (Point{4, 0}));
    EXPECT_EQ(page.Place(2, 2), (Point{8, 0}));
    EXPECT_EQ(page.Place(3, 2), (Point{0, 5}))
        << "beyond the right edge: a new shelf under the highest piece";
    EXPECT_EQ(page.Place(7, 5), (Point{3, 5}));
    EXPECT_FALSE(page.Place(1, 1)) << "no shelf fits below";
}

TEST(ShelfPacker, RefusesWhatCannotFit) {
    ShelfPacker page(10);
    EXPECT_FALSE(page.Place(11, 1));
    EXPECT_FALSE(page.Place(1, 11));
    EXPECT_FALSE(page.Place(0, 5));
    EXPECT_FALSE(page.Place(5, -1));
    EXPECT_EQ(page.Place(10, 10), (Point{0, 0})) << "the refusals took no room";
    EXPECT_FALSE(page.Place(1, 1));
}

}  // namespace
}  // namespace rt
