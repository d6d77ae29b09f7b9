#include "game/shell/startup/display_setup.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

struct ScreenSize {
    int32_t width;
    int32_t height;
};

constexpr std::array<ScreenSize, 5> kScreenSizes = {
    {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}}};

}  // namespace

game::Display DisplayForResolution(int32_t auf) {
    // The configuration keeps Auf within 1 to 5; the clamp only guards the table.
    const ScreenSize size = kScreenSizes[static_cast<size_t>(std::clamp(auf, 1, 5) - 1)];
    game::Display d;
    d.ScreenWidth = size.width;
    d.ScreenHeight = size.height;
    d.ScreenScale = static_cast<float>(size.width) / 1024.0f;
    d.TextScale = static_cast<float>(size.width) / 1280.0f;
    d.Zoom = 1.0f;
    d.ZoomScale = d.ScreenScale * d.Zoom;
    return d;
}

}  // namespace shell
