#include "game/input/key_map.h"

namespace game {

void AddKeyMapping(std::vector<KeyMappingRecord>& keyMappings, int32_t scanCode, std::string_view normal,
                   std::string_view shifted) {
    keyMappings.push_back({scanCode, std::string(normal), std::string(shifted)});
}

std::vector<KeyMappingRecord> CreateKeyMappings() {
    std::vector<KeyMappingRecord> m;
    m.reserve(56);
    // The digit row.
    const char* const shiftedDigits[] = {"!", "\"", "\xA7", "$", "%", "&", "/", "(", ")", "="};
    for (int32_t i = 0; i < 10; ++i) {
        const char digit[] = {static_cast<char>('0' + (i + 1) % 10), 0};
        AddKeyMapping(m, 2 + i, digit, shiftedDigits[i]);
    }
    // The number pad, 1 to 9 then 0.
    const int32_t pad[] = {79, 80, 81, 75, 76, 77, 71, 72, 73, 82};
    for (int32_t i = 0; i < 10; ++i) {
        const char digit[] = {static_cast<char>('0' + (i + 1) % 10), 0};
        AddKeyMapping(m, pad[i], digit, digit);
    }
    // The letters a to z; the German layout swaps Y and Z.
    const int32_t letters[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 44, 21};
    for (int32_t i = 0; i < 26; ++i) {
        const char small[] = {static_cast<char>('a' + i), 0};
        const char capital[] = {static_cast<char>('A' + i), 0};
        AddKeyMapping(m, letters[i], small, capital);
    }
    AddKeyMapping(m, 57, " ", " ");
    AddKeyMapping(m, 12, "\xDF", "?");
    AddKeyMapping(m, 26, "\xFC", "\xDC");
    AddKeyMapping(m, 40, "\xE4", "\xC4");
    AddKeyMapping(m, 39, "\xF6", "\xD6");
    AddKeyMapping(m, 52, ".", ":");
    AddKeyMapping(m, 53, "-", "_");
    AddKeyMapping(m, 27, "+", "*");
    AddKeyMapping(m, 51, ",", ";");
    AddKeyMapping(m, 43, "#", "'");
    return m;
}

}  // namespace game
