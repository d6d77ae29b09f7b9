// The pictures the code draws by number: each number is loaded once at start-up (graphics_catalogue.cpp
// says from which file) or made by the code that owns it, and its 3D sprite bears the same number.
#pragma once

#include <cstdint>

namespace game {

// Picture 0 is the front end's own: the intro's mask is read from it, then it holds the intro's grain of
// sand, then the menus' star.
inline constexpr int32_t kScenePicture = 0;

// The radar's pictures, made for every map: the ground with one grey pixel per cell, the fog over what the
// local player has never seen, and the 1 x 1 brushes that change single pixels of them during play.
inline constexpr int32_t TerrainMinimap = 200;
inline constexpr int32_t MinimapPixel = 201;
inline constexpr int32_t FogMinimap = 202;
inline constexpr int32_t FogPixel = 203;
// The radar as the interface draws it in a frame: the ground with the dots of the buildings and units.
inline constexpr int32_t kRadarPicture = 204;

inline constexpr int32_t kTopBar = 800;   // "BMP\Oberflaeche0.bmp"
inline constexpr int32_t kSidebar = 801;  // "BMP\Oberflaeche1.bmp"

inline constexpr int32_t kRadarDish = 1412;      // turns on a radar centre
inline constexpr int32_t kRallyMarker = 1503;    // a selected factory's rally point
inline constexpr int32_t kDarknessEdges = 3900;  // + mask of the never-seen cells, 16 pieces
inline constexpr int32_t kFogEdges = 3950;       // + mask of the cells not seen now, 16 pieces
inline constexpr int32_t kGlobeTexture = 3999;
inline constexpr int32_t kLightSpot = 4999;
inline constexpr int32_t kGlobeSliceBase = 5000;  // + the slices of the globe texture

inline constexpr int32_t kSun = 7001;
inline constexpr int32_t kLogo = 7002;
inline constexpr int32_t kBarEmpty = 7014;  // the loading bar
inline constexpr int32_t kBarFilled = 7016;
inline constexpr int32_t kGlyphStrip = 7771;   // the sprite font
inline constexpr int32_t kGroupDigits = 7773;  // the control groups' digits

inline constexpr int32_t kCursorArrow = 9000;  // "BMP\ICON\Maus.bmp"
inline constexpr int32_t kMenuCursor = 9001;   // "BMP\ICON\Maus_Menue.bmp"
// One non-black pixel, "BMP\ICON\Maus_P.bmp": the cursor's hit point, the radar's view frame, and
// stretched, the night's darkness.
inline constexpr int32_t kCursorPoint = 9005;
inline constexpr int32_t kStormDot = 9007;  // a sand storm on the radar
// Squares of one colour, "BMP\ICON\" + the colour's hex digits + ".bmp".
inline constexpr int32_t kRedSquare = 9009;
inline constexpr int32_t kYellowSquare = 9010;
inline constexpr int32_t kGreenSquare = 9011;
inline constexpr int32_t kBlackSquare = 9012;
inline constexpr int32_t kBlueSquare = 9013;
inline constexpr int32_t kDarkGreySquare = 9014;
inline constexpr int32_t kNightCone = 9020;   // a unit's headlight, its tip at the middle of the left side
inline constexpr int32_t kNightLight = 9021;  // a building's round light
inline constexpr int32_t kCyanSquare = 9015;
// + the owner: the cursor in the colour of the object under it (0 none), and the radar's 1 x 1 dots.
inline constexpr int32_t kTeamCursor = 9090;
inline constexpr int32_t kTeamDot = 9100;
// The corners of a selected unit's frame.
inline constexpr int32_t kSelectionBottomLeft = 9224;
inline constexpr int32_t kSelectionTopLeft = 9248;
inline constexpr int32_t kSelectionBottomRight = 9262;
inline constexpr int32_t kSelectionTopRight = 9286;
// The bars of a unit's or building's health and of a building's construction.
inline constexpr int32_t kHealthLost = 9300;
inline constexpr int32_t kHealthLeft = 9301;
inline constexpr int32_t kConstructionLeft = 9302;
inline constexpr int32_t kSpiceLoad = 9303;    // a harvester's load
inline constexpr int32_t kStanceIcons = 9500;  // + the stance
inline constexpr int32_t kSellIcon = 9504;

inline constexpr int32_t kGraphImage = 9901;   // the statistics curves, as wide as the history needs
inline constexpr int32_t kGraphLegend = 9902;  // their fixed axes and labels, black transparent

}  // namespace game
