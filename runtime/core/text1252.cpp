/*
 * Converts between Windows-1252 and UTF-8 and compares Windows-1252 text without regard to case.
 * Both directions share kHigh for the bytes 0x80 to 0x9F; the other bytes equal their code points.
 * Bytes that are not valid UTF-8 are kept as they are, so the conversion to Windows-1252 does not
 * fail.
 */
#include "runtime/core/text1252.h"

#include <cstdint>

namespace rt {
namespace {

// Code points of 0x80..0x9F; 0 where Windows-1252 has no character (those bytes map to U+0080.. as-is).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes at most are enough, as no code point passed in exceeds 0x2122. 0x20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    // Only the gaps in kHigh map to themselves: U+0081 gives 0x81, but U+0080 gives '?' because
    // byte 0x80 is the euro sign.
    if (cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0) return static_cast<char>(cp);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto b = static_cast<uint8_t>(ch);
        if (b >= 0x80 && b < 0xA0)
            AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : b);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<uint8_t>(text[i]);
        // The leading bits give the sequence length. 0 marks a byte that cannot start one, such as
        // a stray continuation byte.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Must be known before the loop below reads the following bytes, or a sequence cut off at
        // the end would read past the text.
        bool ok = len > 0 && i + len <= text.size();
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; ok && k < len; ++k) {
            auto c = static_cast<uint8_t>(text[i + k]);
            if ((c >> 6) != 2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are malformed too (C0 80 must not become 0).
        constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {  // not UTF-8: keep the byte as Latin-1
            out += text[i];
            // Skips one byte only, so decoding resumes at the next: C3 C3 A4 becomes C3 E4.
            ++i;
            continue;
        }
        out += FromCodePoint(cp);
        i += len;
    }
    return out;
}

char LowerCp1252(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // 0xD7 is the multiplication sign and has no lower case; C4 becomes E4.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);    // Latin-1 capitals
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);  // Š Œ Ž
    if (b == 0x9F) return static_cast<char>(0xFF);                                // Ÿ
    return c;
}

// Both texts must be Windows-1252, where a character is one byte. In UTF-8 the lead byte C3 would
// itself be folded to E3.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerCp1252(a[i]) != LowerCp1252(b[i])) return false;
    return true;
}

}  // namespace rt
