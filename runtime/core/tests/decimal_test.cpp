/*
 * Pins down how decimal text from data files is read, including text that is no number, and how
 * blanks are trimmed.
 */
#include "runtime/core/decimal.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Digits count up to the first other character, a "+" is not accepted, and values out of range
// stop at the int32_t limits. The lowest one is written as -2147483647 - 1 because 2147483648 does
// not fit an int.
TEST(ParseDecimal, ReadsTheNumbersOfTheDataFiles) {
    struct Case {
        std::string_view text;
        int32_t value;
    } cases[] = {
        {"800", 800},
        {"800    ", 800},
        {"   800", 800},
        {"\t-4 ", -4},
        {"00800", 800},
        {"", 0},
        {"       ", 0},
        {"-", 0},
        {"abc", 0},
        {"12ab34", 12},
        {"- 5", 0},
        {"+5", 0},
        {"1 2", 1},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", 2147483647},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(TrimBlanks, RemovesSpacesAndTabsAtBothEndsOnly) {
    EXPECT_EQ(rt::TrimBlanks("  a b\t "), "a b");
    EXPECT_EQ(rt::TrimBlanks(" \t "), "");
    EXPECT_EQ(rt::TrimBlanks("x"), "x");
}

}  // namespace
