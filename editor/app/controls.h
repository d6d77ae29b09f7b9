// The ids of the editor's menu items and controls.
#pragma once

#include <cstdint>

namespace editor::ids {

constexpr int32_t kMenuNew = 11, kMenuOpen = 12, kMenuSave = 13, kMenuQuit = 14, kMenuImport = 121,
                  kMenuHelp = 31;

constexpr int32_t kToolTabs = 1, kTextTabs = 2;
constexpr int32_t kGroundFirst = 101, kGroundLast = 105;  // the ground options
constexpr int32_t kBrushLabel = 110, kBrush = 111;
constexpr int32_t kTypes = 201, kObjects = 202, kDelete = 203, kChange = 204;
constexpr int32_t kPlayerLabel = 210, kPlayer = 211, kDelayLabel = 220, kDelay = 221;
constexpr int32_t kPosXLabel = 230, kPosX = 231, kPosYLabel = 240, kPosY = 241;
constexpr int32_t kSofortkampf = 301, kMission = 302;
constexpr int32_t kSizeLabel = 400, kWidth = 401, kWidthValue = 402, kHeight = 411, kHeightValue = 412;
constexpr int32_t kTaskLabel = 610, kTask = 611, kBackgroundLabel = 620, kBackground = 621;
constexpr int32_t kScriptLabel = 630, kScript = 631;
// The map view has no id of its own among the controls.
constexpr int32_t kMapView = 0;

}  // namespace editor::ids
