// Damaged files for the built game and the checks of the runs that meet them: the damage kinds that the
// hostile suites put into a copy of the installation image, a map that sets the table rows of every
// building and unit to work, and the check that a run ended through the program's own end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/startup/installed_game.h"

namespace hostile_e2e {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;

// A way to damage a file: the damaged bytes from the intact ones.
using Damage = std::function<std::string(const std::string& intact)>;

// The same pseudo-random bytes for the same size and seed.
std::string Noise(size_t size, uint32_t seed = 1);
std::string Empty(const std::string&);
// The first half of the file, cut inside whatever stands there.
std::string FirstHalf(const std::string& intact);
// Noise of the file's own size.
std::string NoiseOfItsSize(const std::string& intact);
// The first bytes kept, then noise to the file's own size: the magic number and header stay.
Damage NoiseAfter(size_t kept);
// The first count bytes.
Damage Head(size_t count);
// The file repeated up to at least size bytes.
Damage RepeatedTo(size_t size);
// A value written over the bytes at offset, as a little-endian i32.
Damage PatchedI32(size_t offset, int32_t value);

// How a damaged file takes its place: as bytes, or as a file of zero bytes beyond every reader's 256 MB
// that takes no room on disk.
enum class Placement { Bytes, BeyondEveryReader };
void Place(const InstalledGame& game, std::string_view datenName, Placement placement,
           std::string_view bytes = {});

// The run ended through the program's own end with that code: no signal, no sanitizer report, and "exit
// CODE" as the trace's last line.
void ExpectOrderlyEnd(const GameRun& run, int code);
int CountStartingWith(const std::vector<std::string>& trace, std::string_view prefix);
bool GameStarted(const GameRun& run);

// The first skirmish map with a building of every kind and two crowds of every unit kind, each crowd on one
// cell, so that the game sets the values of every table row to work as the crowds part.
inline constexpr const char* kCrowdMap = "Sofortkampf/Duenenpass";
void WriteCrowdMap(const InstalledGame& game);

// Damages a file of the image copy ("TXT/Waffen.info") where it lies; returns the damaged bytes.
std::string DamageFile(const InstalledGame& game, std::string_view datenName, const Damage& damage);

}  // namespace hostile_e2e
