#include "runtime/core/text1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(rt::Utf8ToCp1252(rt::Cp1252ToUtf8(one)), one) << b;
        all += one;
    }
    EXPECT_EQ(rt::Utf8ToCp1252(rt::Cp1252ToUtf8(all)), all);
}

TEST(Text1252, ConvertsToTheRightCodePoints) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x80", "\u20AC"}, {"\x82", "\u201A"}, {"\x84", "\u201E"}, {"\x85", "\u2026"}, {"\x8A", "\u0160"},
        {"\x8C", "\u0152"}, {"\x8E", "\u017D"}, {"\x91", "\u2018"}, {"\x93", "\u201C"}, {"\x96", "\u2013"},
        {"\x97", "\u2014"}, {"\x99", "\u2122"}, {"\x9A", "\u0161"}, {"\x9C", "\u0153"}, {"\x9F", "\u0178"},
        {"\xA0", "\u00A0"}, {"\xC4", "\u00C4"}, {"\xDF", "\u00DF"}, {"\xE4", "\u00E4"}, {"\xFF", "\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(rt::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
    EXPECT_EQ(rt::Cp1252ToUtf8("W\xFCste \x80"), "W\u00FCste \u20AC");
    // The five bytes without a character stand for the C1 controls of the same value.
    for (const char* b : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        std::string want = std::string("\xC2") + b;
        EXPECT_EQ(rt::Cp1252ToUtf8(b), want);
    }
}

TEST(Text1252, CharactersWithoutAFormAndMalformedInput) {
    struct Case {
        std::string utf8, want;
    };
    const Case cases[] = {
        {"\u2603", "?"},        // snowman: no Windows-1252 form
        {"\U0001F600x", "?x"},  // four bytes
        {"\u0080", "?"},        // a C1 control that Windows-1252 uses for the euro sign
        {"a\xE4"
         "b",
         "a\xE4"
         "b"},                                                     // Latin-1 byte inside ASCII
        {"\xC3", "\xC3"},                                          // cut off at the end
        {std::string("\xC0\x80", 2), std::string("\xC0\x80", 2)},  // overlong zero stays two bytes
        {"\xE0\x80\xAF", "\xE0\x80\xAF"},                          // overlong slash
        {"\xED\xA0\x80", "\xED\xA0\x80"},                          // surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},                  // beyond U+10FFFF
        {"\xC3\xA4\xC3", "\xE4\xC3"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::Utf8ToCp1252(c.utf8), c.want);
}

}  // namespace
