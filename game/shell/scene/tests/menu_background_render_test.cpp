// The menu scene drawn by the SDL screen: which way the globe texture shows, and one frame with the pictures
// of the installation image, written as "menu_background_<width>.bmp" into the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/assets/pictures.h"
#include "game/shell/scene/menu_background.h"
#include "game/shell/scene/menu_globe.h"
#include "game/shell/scene/menu_stars.h"
#include "game/shell/scene/menu_ticker.h"
#include "game/testing/headless_screen.h"
#include "game/testing/menu_test_sizes.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"

namespace shell {
namespace {

constexpr int32_t kColumns = 37;
constexpr int32_t kRows = 19;
constexpr int32_t kSliceWidth = 24;
constexpr std::array<int32_t, kRows> kRowHeights = {12, 16, 20, 20, 24, 28, 32, 32, 32, 32,
                                                    32, 32, 28, 24, 20, 20, 16, 12, 1};

constexpr int32_t Slice(int32_t row, int32_t column) {
    return game::kGlobeSliceBase + 100 * row + column;
}

int32_t Brightness(rt::Rgb c) {
    return (c.r + c.g + c.b) / 3;
}

class MenuRenderTest : public ::testing::Test {
  protected:
    void Open(const MenuLayout& layout) {
        owned = play::testing::OpenHeadlessScreen(layout.ScreenWidth, layout.ScreenHeight);
        ASSERT_NE(owned, nullptr);
        screen = owned.get();
        screen->ClearScreen({});
    }

    rt::Rgb At(const rt::Image& shot, int32_t x, int32_t y) const { return rt::RgbOf(shot.At(x, y)); }

    std::unique_ptr<rt::Screen> owned;
    rt::Screen* screen = nullptr;
};

::testing::AssertionResult IsColour(rt::Rgb got, rt::Rgb want) {
    if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int{got.r} << "," << int{got.g} << "," << int{got.b} << ") is not (" << int{want.r}
           << "," << int{want.g} << "," << int{want.b} << ")";
}

// Each slice filled with a colour that names its row and column.
rt::Rgb MarkerColour(int32_t row, int32_t column) {
    return {static_cast<uint8_t>(10 + 6 * column), static_cast<uint8_t>(10 + 12 * row), 200};
}

// The globe shows its texture turned by half a turn: the texture's top row lies at the bottom of the
// globe, its left edge on the right, and each slice's top-left pixel at the cell's corner (lon, lat).
TEST_F(MenuRenderTest, TheGlobeShowsItsTextureTurnedByHalfATurn) {
    const MenuLayout layout = testing::kSize1024.Layout;
    Open(layout);
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t column = 0; column < kColumns; ++column) {
            const int32_t n = Slice(row, column);
            ASSERT_TRUE(screen->CreatePicture(n, kSliceWidth, kRowHeights[static_cast<size_t>(row)]));
            rt::Image& image = *screen->EditPicture(n);
            std::fill(image.pixels.begin(), image.pixels.end(), rt::ToArgb(MarkerColour(row, column)));
            screen->CreateSprite3D(n);
        }
    // Slice (row 9, column 17) lies at longitude 170 to 180 and latitude 0 to 10: its quarters in four
    // colours.
    constexpr rt::Rgb kTopLeft{250, 40, 40}, kTopRight{40, 250, 40}, kBottomLeft{40, 40, 250},
        kBottomRight{250, 250, 250};
    rt::Image& marked = *screen->EditPicture(Slice(9, 17));
    for (int32_t y = 0; y < marked.height; ++y)
        for (int32_t x = 0; x < marked.width; ++x) {
            const bool left = x < marked.width / 2, top = y < marked.height / 2;
            marked.At(x, y) =
                rt::ToArgb(top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight));
        }

    MenuGlobe globe;
    SetUpGlobe(globe, 9, layout.ScreenScale);
    globe.GlobeAngle = -0.2f;  // the frame turns it to 0
    DrawGlobe(*screen, layout, globe);
    const rt::Image shot = screen->ReadScreen();

    // The middles of four cells: row 6 (latitude -30 to -20) lies below the centre and row 12 above it;
    // column 22 (longitude 220 to 230) lies left of column 12.
    EXPECT_TRUE(IsColour(At(shot, 531, 485), MarkerColour(6, 17)));
    EXPECT_TRUE(IsColour(At(shot, 529, 246), MarkerColour(12, 17)));
    EXPECT_TRUE(IsColour(At(shot, 343, 363), MarkerColour(9, 22)));
    EXPECT_TRUE(IsColour(At(shot, 708, 363), MarkerColour(9, 12)));
    // The marked cell spans x 512 to 554 and y 342 to 384: its top-left quarter shows at the bottom right.
    EXPECT_TRUE(IsColour(At(shot, 543, 374), kTopLeft));
    EXPECT_TRUE(IsColour(At(shot, 521, 374), kTopRight));
    EXPECT_TRUE(IsColour(At(shot, 543, 352), kBottomLeft));
    EXPECT_TRUE(IsColour(At(shot, 521, 352), kBottomRight));
}

// Loads the scene's pictures from the installation image as start-up does: black is the transparent
// colour, the globe texture is cut into its slices, the light spot takes the key (1,2,3) after its sprite.
class MenuRealFrameTest : public MenuRenderTest, public ::testing::WithParamInterface<testing::MenuSize> {
  protected:
    void SetUp() override {
        const char* image = std::getenv("ZORVAK_TEST_IMAGE");
        ASSERT_NE(image, nullptr) << "ZORVAK_TEST_IMAGE names the installation image";
        savedFolder = rt::ProgramFolder();
        rt::SetProgramFolderForTests(std::string(image) + "/DATEN/");
        Open(GetParam().Layout);
        screen->SetTransparentColour({0, 0, 0});
        screen->SetFiltering(true);
        LoadSprite(game::kSun, "BMP\\Sonne.jpg");
        ASSERT_TRUE(screen->LoadPictureFile(game::kGlobeTexture, "BMP\\text9.jpg"));
        CutSlices();
        LoadSprite(game::kLightSpot, "BMP\\Licht.jpg");
        screen->SetPictureKey(game::kLightSpot, {1, 2, 3});
    }
    void TearDown() override { rt::SetProgramFolderForTests(savedFolder); }

    void LoadSprite(int32_t n, std::string_view file) {
        ASSERT_TRUE(screen->LoadPictureFile(n, file)) << file;
        ASSERT_TRUE(screen->CreateSprite3D(n)) << file;
    }

    void CutSlices() {
        const rt::Image texture = *screen->PictureImage(game::kGlobeTexture);
        for (int32_t column = 0; column < kColumns; ++column) {
            int32_t top = 0;
            for (int32_t row = 0; row < kRows; ++row) {
                const int32_t n = Slice(row, column), h = kRowHeights[static_cast<size_t>(row)];
                ASSERT_TRUE(screen->CreatePicture(n, kSliceWidth, h));
                rt::Image& slice = *screen->EditPicture(n);
                for (int32_t y = 0; y < h; ++y)
                    for (int32_t x = 0; x < kSliceWidth; ++x) {
                        const int32_t tx = kSliceWidth * column + x, ty = top + y;
                        if (tx < texture.width && ty < texture.height) slice.At(x, y) = texture.At(tx, ty);
                    }
                screen->CreateSprite3D(n);
                top += h;
            }
        }
    }

    std::string savedFolder;
};

INSTANTIATE_TEST_SUITE_P(TwoSizes, MenuRealFrameTest,
                         ::testing::Values(testing::kSize1024, testing::kSize800), [](const auto& info) {
                             return "W" + std::to_string(info.param.Layout.ScreenWidth);
                         });

TEST_P(MenuRealFrameTest, AFrameShowsTheGlobeTheSunAndTheStars) {
    const MenuLayout layout = GetParam().Layout;
    const float s = layout.ScreenScale;
    rt::SeedRandom(3);
    MenuGlobe globe;
    SandGrainList stars;
    PrepareMenuBackground(layout, 9, globe, stars,
                          [this](int32_t n, std::string_view file) { LoadSprite(n, file); });
    MenuTicker ticker;
    const int32_t font = screen->OpenFont("Courier New Fett", rt::Round(12.0f * s));
    int32_t spinAngle = 0;
    // Far enough for the globe to turn a little and some stars to twinkle.
    for (int32_t frame = 0; frame < 120; ++frame) {
        screen->ClearScreen({});
        DrawMenuBackground(*screen, layout, globe, stars, spinAngle);
        DrawMenuTicker(*screen, layout, ticker, "*** ZORVAK ***   GAME-V 1.75 (20.02.2007)   ", font, 40);
    }
    const rt::Image shot = screen->ReadScreen();
    ASSERT_EQ(shot.width, layout.ScreenWidth);
    const std::vector<uint8_t> bmp = rt::EncodeBmp24(shot);
    // The working folder, not the program folder: the image is only read.
    const std::string name = "menu_background_" + std::to_string(layout.ScreenWidth) + ".bmp";
    rt::WriteFileAtomically((std::filesystem::current_path() / name).string(),
                            std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));

    // The globe's disc shows its surface everywhere, on its dark side too; beyond its rim it is black.
    const int32_t cx = rt::Round(512.0f * s), cy = rt::Round(384.0f * s), r = rt::Round(200.0f * s);
    int32_t surface = 0, total = 0;
    for (int32_t y = cy - r; y <= cy + r; y += 4)
        for (int32_t x = cx - r; x <= cx + r; x += 4) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
            const rt::Rgb c = At(shot, x, y);
            surface += std::max({c.r, c.g, c.b}) >= 12 ? 1 : 0;
            ++total;
        }
    EXPECT_GT(surface, total * 98 / 100) << surface << " of " << total;
    // The sun's middle is bright, the black beyond the globe's rim on the left is not.
    const int32_t sunSize = rt::Round(256.0f * s);
    const int32_t sunX = rt::Round(850.0f * s) - rt::Round(150.0f * s) + sunSize / 2;
    EXPECT_GT(Brightness(At(shot, sunX, sunSize / 2)), 180);
    EXPECT_LT(Brightness(At(shot, cx - rt::Round(300.0f * s), cy)), 40);
}

}  // namespace
}  // namespace shell
