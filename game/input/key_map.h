// The characters the keys type, German layout, Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct KeyMappingRecord {
    int32_t ScanCode = 0;
    std::string Normal;   // without a Shift key
    std::string Shifted;  // with either Shift key held
};

void AddKeyMapping(std::vector<KeyMappingRecord>& keyMappings, int32_t scanCode, std::string_view normal,
                   std::string_view shifted);
// The 56 keys of text entry, in the order text entry tests them.
std::vector<KeyMappingRecord> CreateKeyMappings();

}  // namespace game
