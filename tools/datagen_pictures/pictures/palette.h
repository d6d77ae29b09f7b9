// The colours shared across kinds of pictures, so the desert, the machines and the interface agree.
#pragma once

#include "tools/datagen_pictures/draw/colour.h"

namespace pictures {

// Ground, toned down from the game's kind colours.
inline constexpr Rgb kEarth = Bytes(116, 76, 46);
inline constexpr Rgb kSand = Bytes(208, 132, 64);
inline constexpr Rgb kDesert = Bytes(222, 198, 132);
inline constexpr Rgb kRock = Bytes(96, 112, 108);
inline constexpr Rgb kSpice = Bytes(198, 74, 36);

// Machines and buildings.
inline constexpr Rgb kSteel = Bytes(148, 148, 138);
inline constexpr Rgb kSteelDark = Bytes(88, 90, 86);
inline constexpr Rgb kConcrete = Bytes(176, 164, 140);
inline constexpr Rgb kConcreteDark = Bytes(128, 118, 100);
inline constexpr Rgb kStone = Bytes(170, 150, 118);
inline constexpr Rgb kWorkYellow = Bytes(224, 176, 48);
inline constexpr Rgb kHazardDark = Bytes(40, 34, 28);
inline constexpr Rgb kGlassBlue = Bytes(54, 92, 140);

// Weapons by their shot colour.
inline constexpr Rgb kTracer = Bytes(255, 226, 96);
inline constexpr Rgb kLaserRed = Bytes(255, 60, 40);
inline constexpr Rgb kPlasmaGreen = Bytes(110, 255, 90);
inline constexpr Rgb kIonBlue = Bytes(90, 170, 255);
inline constexpr Rgb kFlame = Bytes(255, 170, 50);

// The interface.
inline constexpr Rgb kPanelMetal = Bytes(92, 84, 74);
inline constexpr Rgb kPanelAccent = Bytes(230, 140, 40);
inline constexpr Rgb kShadowTone = Bytes(28, 25, 23);

// Player colours 0 (none) to 4.
inline constexpr Rgb kPlayerColours[5] = {Bytes(160, 160, 160), Bytes(64, 64, 255), Bytes(255, 64, 64),
                                          Bytes(64, 255, 64), Bytes(255, 255, 64)};

}  // namespace pictures
