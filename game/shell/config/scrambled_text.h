// The scrambled form in which the configuration keeps the mission progress: three capital letters per
// character.
#pragma once

#include <string>
#include <string_view>

namespace shell {

std::string ScrambleText(std::string_view text);
// Decodes whole groups of three letters up to the first group that no character scrambles to; a
// trailing partial group is dropped.
std::string UnscrambleText(std::string_view text);

}  // namespace shell
