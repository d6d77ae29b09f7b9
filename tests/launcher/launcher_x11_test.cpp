// The built launcher on a real X server: its seven shaped windows make up the picture, the background shows
// through what they leave open, and a real click of any length chooses a button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "runtime/core/image.h"
#include "tests/startup/installed_game.h"
#include "tests/x11/x_server.h"

namespace {

using namespace x11_e2e;
using Lines = std::vector<std::string>;

// On the 1024 x 768 screen of the server.
constexpr int kX0 = 1024 / 2 - 175, kY0 = 768 / 2 - 205;
constexpr int kWidth = 350, kHeight = 410;
constexpr int kButtonLeft = 140, kButtonWidth = 210, kButtonHeight = 40, kHover = 40;
// The picture's place, and room for a hovered button beside it.
constexpr Area kPictureArea{kX0, kY0, kWidth, kHeight};
constexpr Area kLauncherArea{kX0, kY0, kWidth + kHover, kHeight};

int ButtonTop(int i) {
    return 150 + 40 * i;
}

class LauncherX11Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x.Running()) << "Xvfb did not start (scripts/deps.sh installs it)";
        std::ifstream in(ZORVAK_LAUNCHER_PICTURE, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::optional<rt::Image> decoded =
            rt::DecodeBmp({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        ASSERT_TRUE(decoded);
        picture = std::move(*decoded);
    }
    // The launcher of the copied installation, once all its windows have come to rest with the pointer away.
    std::unique_ptr<Program> Start() {
        EXPECT_TRUE(x.MoveTo(0, 0));
        background = x.Screenshot();
        auto launcher =
            std::make_unique<Program>(x, game.Daten("../Launch"),
                                      Lines{"ZORVAK_HEADLESS=1", "ZORVAK_X11=1", "ZORVAK_TRACE=" + Trace()});
        EXPECT_TRUE(x.WaitWindow("ZORVAK - Launch"));
        EXPECT_TRUE(Eventually([&] { return Crop(x.Screenshot(), kPictureArea).pixels == picture.pixels; }))
            << "the windows never showed the picture whole";
        return launcher;
    }
    // What the screen shows of the launcher with button `hovered` (0: none) moved out.
    rt::Image Expected(int hovered) const {
        rt::Image out(kLauncherArea.w, kLauncherArea.h);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const bool inHovered =
                    hovered > 0 && y >= ButtonTop(hovered) && y < ButtonTop(hovered) + kButtonHeight;
                const bool open =
                    x >= kButtonLeft && y >= 190 && y < 390;  // left to the buttons by the doors
                uint32_t& p = out.At(x, y);
                if (inHovered && x >= kButtonLeft + kHover && x < kButtonLeft + kHover + kButtonWidth)
                    p = picture.At(x - kHover, y);
                else if (x < kWidth && (!open || !inHovered))
                    p = picture.At(x, y);
                else
                    p = background.At(kX0 + x, kY0 + y);
            }
        return out;
    }
    // Moves the pointer onto button i, trembling by a pixel as a hand does, until the screen shows the button
    // moved out: the launcher at rest takes the pointer from one event and moves on the next.
    bool Hover(int i) const {
        int step = 0;
        return Eventually([&] {
            x.MoveTo(PointX() + (step++ % 2), PointY(i));
            return Crop(x.Screenshot(), kLauncherArea).pixels == Expected(i).pixels;
        });
    }
    std::string Trace() const { return game.Folder() + "trace.txt"; }
    // A point on button i where it rests when hovered.
    static int PointX() { return kX0 + 250; }
    static int PointY(int i) { return kY0 + ButtonTop(i) + kButtonHeight / 2; }

    XServer x;
    startup_e2e::InstalledGame game;
    rt::Image picture, background;
};

TEST_F(LauncherX11Test, TheShapedWindowsShowThePictureAndTheBackgroundThroughTheirGaps) {
    std::unique_ptr<Program> launcher = Start();
    // Nothing of the launcher beside the picture while no button is hovered.
    EXPECT_EQ(Crop(x.Screenshot(), kLauncherArea).pixels, Expected(0).pixels);
    // A hovered button leaves a gap where the doors have no part: the background shows there.
    const rt::Image gap = Crop(picture, {kButtonLeft, ButtonTop(3), kHover, kButtonHeight});
    ASSERT_NE(gap.pixels,
              Crop(background, {kX0 + kButtonLeft, kY0 + ButtonTop(3), kHover, kButtonHeight}).pixels)
        << "the background cannot be told from the picture";
    EXPECT_TRUE(Hover(3)) << "button 3 moved out with the background in its gap";
}

// A click by the X test extension has no length at all: the press and the release come in one go.
TEST_F(LauncherX11Test, AClickOfNoLengthChoosesTheButton) {
    struct Case {
        int button;
        Lines trace;
    } cases[] = {
        {3, {"open\t" + game.Folder() + "ZORVAK/DATEN/Hilfe.html", "exit\t0"}},
        {5, {"exit\t0"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Trace());
        std::unique_ptr<Program> launcher = Start();
        ASSERT_TRUE(Hover(c.button)) << c.button;
        ASSERT_TRUE(x.ClickOfNoLength(PointX(), PointY(c.button)));
        EXPECT_EQ(launcher->Wait(), 0) << "button " << c.button << " was not chosen";
        EXPECT_EQ(TraceLines(Trace()), c.trace) << c.button;
    }
}

}  // namespace
