// The item numbers that the world routines test by value.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int32_t kWallPiece = 1000;  // + neighbour mask gives the piece's picture
inline constexpr int32_t kGunTower = 1052;
inline constexpr int32_t kRocketTower = 1054;
inline constexpr int32_t kSolarCell = 1100;
inline constexpr int32_t kWorkVehicleFactory = 1200;  // the first factory; the others follow up to 1260
inline constexpr int32_t kBarracks = 1210;
inline constexpr int32_t kSpeederFactory = 1220;
inline constexpr int32_t kQuadFactory = 1230;
inline constexpr int32_t kTankFactory = 1240;
inline constexpr int32_t kRobotFactory = 1250;
inline constexpr int32_t kIncinerator = 1300;
inline constexpr int32_t kResearchLab = 1400;
inline constexpr int32_t kRadarCentre = 1410;
inline constexpr int32_t kRepairWorks = 1420;
inline constexpr int32_t kConstructionVehicleType = 2001;
inline constexpr int32_t kHarvesterType = 2002;
inline constexpr int32_t kEngineerType = 2107;

// A guard tower keeps one number as a building under construction and as a finished unit.
constexpr bool IsTowerType(double type) {
    return type > 1050 && type < 1060;
}

// The numbers of the factories for their stances: the vehicle factory and every number after it below 1270.
constexpr bool IsFactoryNumber(int32_t type) {
    return type >= kWorkVehicleFactory && type < 1270;
}

// Construction vehicles, harvesters and the towers.
constexpr bool IsWorkVehicleType(double type) {
    return type < 2003;
}

// The barracks' units; every other unit but a tower is a vehicle.
constexpr bool IsInfantryType(double type) {
    return type >= 2101 && type <= 2199;
}

}  // namespace play
