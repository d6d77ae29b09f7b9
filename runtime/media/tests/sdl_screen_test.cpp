#include "runtime/media/sdl_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/font_files.h"

namespace rt {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 1) {
    // Each channel may be off by the tolerance. Blending divides by 255, and results such as 99.6
    // may be rounded either way.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int{got.r} << "," << int{got.g} << "," << int{got.b} << ") is not (" << int{want.r}
           << "," << int{want.g} << "," << int{want.b} << ")";
}

// Headless, the desktop is 1024 x 768: the full screen of 64 x 64 draws into a back buffer of its own size,
// the window straight into the window.
class SdlScreenTest : public ::testing::TestWithParam<ScreenKind> {
  protected:
    void SetUp() override {
        harness::Settings settings;
        settings.headless = true;
        // The headless setting has to be in force before the screen is created and opened.
        harness::SetForTests(settings);
        owned = CreateSdlScreen();
        screen = owned.get();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->Open(64, 64, 32, GetParam()));
        screen->ClearScreen(kBlack);
    }

    // A picture of the given pixels, rows top-down, with black as its transparent colour.
    void MakePicture(int32_t n, int32_t w, std::initializer_list<Rgb> pixels) {
        // The pixel count must be a multiple of w. The division drops a remainder, but the copy
        // below still writes one pixel for each one given and would run past the image.
        const auto h = static_cast<int32_t>(pixels.size()) / w;
        ASSERT_TRUE(screen->CreatePicture(n, w, h));
        Image& image = *screen->EditPicture(n);
        std::transform(pixels.begin(), pixels.end(), image.pixels.begin(), ToArgb);
        // The sprite starts at the picture's own size, so tests that want it stretched set a size
        // afterwards.
        screen->CreateSprite3D(n);
    }

    // Reads back the whole screen for one pixel. Tests that look at many pixels take one
    // ReadScreen and use that image.
    Rgb At(int32_t x, int32_t y) { return RgbOf(screen->ReadScreen().At(x, y)); }

    // Holds the screen for the length of a test; the plain pointer beside it is only for calling.
    std::unique_ptr<Screen> owned;
    Screen* screen = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothWays, SdlScreenTest,
                         ::testing::Values(ScreenKind::FullScreen, ScreenKind::Window), [](const auto& info) {
                             return info.param == ScreenKind::Window ? "Window" : "FullScreen";
                         });

TEST_P(SdlScreenTest, ReadsBackTheWholeScreen) {
    screen->ClearScreen({10, 20, 30});
    const Image shot = screen->ReadScreen();
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 64);
    EXPECT_EQ(shot.At(0, 0), Argb(10, 20, 30));
    EXPECT_EQ(shot.At(63, 63), Argb(10, 20, 30));
    // Reaches past the right and bottom edges, so only x 60 to 63 and y 61 to 63 are painted.
    screen->FillRect({60, 61, 10, 10}, kGreen);
    EXPECT_EQ(At(63, 63), kGreen);
    EXPECT_EQ(At(59, 63), (Rgb{10, 20, 30}));
}

TEST_P(SdlScreenTest, TwoDDrawingLeavesOutTheColourKeyUnlessOpaque) {
    screen->FillRect({0, 0, 64, 64}, kBlue);
    MakePicture(1, 2, {kBlack, kRed});
    // Both draws use the same black and red picture. With the key the black pixel leaves the blue
    // ground at (10, 10); drawn opaque it turns (10, 20) black.
    screen->DrawPicture(1, 10, 10, Transparency::ColourKey);
    screen->DrawPicture(1, 10, 20, Transparency::Opaque);
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(11, 10), kRed);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(11, 20), kRed);
    EXPECT_EQ(At(12, 20), kBlue);
}

TEST_P(SdlScreenTest, APartIsClippedToThePicture) {
    MakePicture(2, 4, {kRed, kGreen, kBlue, kWhite});
    screen->DrawPicturePart(2, 0, 0, {1, 0, 2, 1}, Transparency::Opaque);
    // Column -1 of the part lies outside the picture, so x = 5 stays black and red and green
    // follow at 6 and 7. The nine rows asked for shrink to the one there is.
    screen->DrawPicturePart(2, 5, 5, {-1, 0, 3, 9}, Transparency::Opaque);
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(1, 0), kBlue);
    EXPECT_EQ(At(2, 0), kBlack);
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(6, 5), kRed);
    EXPECT_EQ(At(7, 5), kGreen);
    EXPECT_EQ(At(8, 5), kBlack);
    EXPECT_EQ(At(6, 6), kBlack);
}

TEST_P(SdlScreenTest, TwoDDrawingIsNeverFiltered) {
    MakePicture(3, 3, {kRed, kWhite, kBlue});
    screen->SetFiltering(true);
    // Filtering is on, yet the three colours must stay unmixed: the setting applies to sprites,
    // not to 2D drawing.
    screen->DrawPicture(3, 20, 20, Transparency::Opaque);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(21, 20), kWhite);
    EXPECT_EQ(At(22, 20), kBlue);
}

TEST_P(SdlScreenTest, EditsAndKeyChangesShowAtTheNextDraw) {
    MakePicture(4, 2, {kRed, kRed});
    screen->DrawPicture(4, 0, 0, Transparency::ColourKey);
    // The picture has already been drawn once, so a copy kept from that draw and not renewed would
    // show red again at (1, 1).
    screen->EditPicture(4)->At(1, 0) = ToArgb(kGreen);
    screen->DrawPicture(4, 0, 1, Transparency::ColourKey);
    screen->SetPictureKey(4, kRed);
    screen->FillRect({0, 2, 2, 1}, kBlue);
    // The picture is now red and green with red as its key, so the blue shows at x = 0 and green
    // is drawn at x = 1.
    screen->DrawPicture(4, 0, 2, Transparency::ColourKey);
    // What was drawn before the edit stays as it was.
    EXPECT_EQ(At(1, 0), kRed);
    EXPECT_EQ(At(1, 1), kGreen);
    EXPECT_EQ(At(0, 2), kBlue);
    EXPECT_EQ(At(1, 2), kGreen);
}

TEST_P(SdlScreenTest, SpriteAlphaRunsFromTransparentToOpaque) {
    MakePicture(5, 1, {kWhite});
    screen->SetSprite3DSize(5, 4, 4);
    screen->DrawSprite3D(5, 0, 0, 255);
    screen->DrawSprite3D(5, 10, 0, 0);
    screen->DrawSprite3D(5, 20, 0, 128);
    // An alpha above 255 counts as 255.
    screen->DrawSprite3D(5, 30, 0, 999);
    EXPECT_EQ(At(3, 3), kWhite);
    EXPECT_EQ(At(4, 4), kBlack);
    EXPECT_EQ(At(11, 1), kBlack);
    // White at 128 / 255 over black gives 128 in each channel.
    EXPECT_TRUE(Near(At(21, 1), {128, 128, 128}));
    EXPECT_EQ(At(31, 1), kWhite);
}

TEST_P(SdlScreenTest, SpritesLeaveOutTheColourKey) {
    MakePicture(6, 2, {kBlack, kRed});
    screen->FillRect({0, 0, 64, 64}, kBlue);
    // Two texels stretched to 8 pixels: x 0 to 3 is the keyed one and 4 to 7 the red one.
    screen->SetSprite3DSize(6, 8, 4);
    screen->DrawSprite3D(6, 0, 0, 255);
    EXPECT_EQ(At(1, 1), kBlue);
    EXPECT_EQ(At(6, 1), kRed);
}

// The key works like an alpha test: under every blend pair a keyed texel leaves the screen as it was.
TEST_P(SdlScreenTest, KeyedTexelsLeaveTheScreenUnderEveryBlendPair) {
    MakePicture(7, 2, {kBlack, kRed});
    screen->SetSprite3DSize(7, 8, 4);
    for (int mode = 0; mode < kBlendModeCount; ++mode) {
        // Repainted for each mode, so that no mode is judged on what the one before it left.
        screen->FillRect({0, 0, 64, 64}, kBlue);
        screen->Begin3DFrame();
        // Set after Begin3DFrame, which puts the mode back to Normal.
        screen->SetBlendMode(static_cast<BlendMode>(mode));
        screen->DrawSprite3D(7, 0, 0, 128);
        screen->End3DFrame();
        EXPECT_EQ(At(1, 1), kBlue) << "blend " << mode;
    }
}

TEST_P(SdlScreenTest, EachBlendPairGivesItsScreenEffect) {
    struct Case {
        BlendMode mode;
        Rgb below, sprite;
        int32_t alpha;
        Rgb result;
    };
    // The mode names give the factor of the sprite first and that of the screen second. For the
    // loading bar's green, 255 * 100 / 255 = 100 from the sprite plus 100 * 127 / 255 = 49.8 from
    // the screen gives 150. For the night light, 51 * 100 / 255 = 20 plus the whole 100 gives 120.
    // In InvDestColorSrcColor the two screen terms cancel out, which leaves the sprite's own
    // colour. The second glow case adds up to 300 and stops at 255.
    const Case cases[] = {
        {BlendMode::Normal, {200, 100, 0}, {0, 0, 250}, 255, {0, 0, 250}},
        {BlendMode::Normal, {200, 100, 0}, {0, 0, 250}, 0, {200, 100, 0}},
        {BlendMode::Normal, {200, 100, 0}, {0, 0, 250}, 128, {100, 50, 125}},
        // The loading bar: darkens and tints what lies below.
        {BlendMode::DestColorInvSrcAlpha, {200, 100, 50}, {128, 255, 1}, 128, {200, 150, 25}},
        // The night lights at alpha 0: the screen times 1 + the light.
        {BlendMode::DestColorInvSrcAlpha, {100, 100, 100}, {255, 51, 1}, 0, {200, 120, 100}},
        {BlendMode::InvDestColorSrcColor, {200, 100, 50}, {64, 128, 32}, 255, {64, 128, 32}},
        // Glow: adds the colour.
        {BlendMode::SrcAlphaDestAlpha, {100, 50, 1}, {100, 100, 100}, 128, {150, 100, 51}},
        {BlendMode::SrcAlphaDestAlpha, {200, 200, 200}, {100, 100, 100}, 255, {255, 255, 255}},
        // Darkness: the screen times 1 - alpha / 255, whatever the colour.
        {BlendMode::InvDestAlphaInvSrcAlpha, {200, 100, 52}, {255, 255, 255}, 64, {150, 75, 39}},
        // Fog edges at alpha 0: the screen times 1 - the colour.
        {BlendMode::SrcAlphaInvSrcColor, {200, 100, 50}, {255, 128, 1}, 0, {0, 50, 50}},
    };
    int32_t n = 10;
    for (const Case& c : cases) {
        screen->Begin3DFrame();
        screen->FillRect({0, 0, 8, 8}, c.below);
        // Each case takes a picture number of its own, so no sprite size or pixels carry over from
        // the case before.
        MakePicture(n, 1, {c.sprite});
        screen->SetSprite3DSize(n, 8, 8);
        screen->SetBlendMode(c.mode);
        screen->DrawSprite3D(n, 0, 0, c.alpha);
        screen->End3DFrame();
        EXPECT_TRUE(Near(At(4, 4), c.result)) << "blend " << static_cast<int>(c.mode) << " alpha " << c.alpha;
        ++n;
    }
}

// With the screen's alpha at 255, "inverse destination alpha" is nothing: a white sprite at alpha 0 must
// leave the screen as it was after any mix of draws before it.
TEST_P(SdlScreenTest, TheScreensAlphaStays255) {
    MakePicture(30, 1, {kWhite});
    screen->SetSprite3DSize(30, 8, 8);
    screen->FillRect({0, 0, 8, 8}, {40, 40, 40});
    // Three modes at a partial alpha, then text, because each of these could also write to the
    // screen's alpha if blending let it.
    for (BlendMode mode :
         {BlendMode::Normal, BlendMode::SrcAlphaDestAlpha, BlendMode::DestColorInvSrcAlpha}) {
        screen->SetBlendMode(mode);
        screen->DrawSprite3D(30, 0, 0, 60);
    }
    screen->DrawText(kDefaultFont, 0, 0, "W", kRed);
    const Image before = screen->ReadScreen();
    screen->SetBlendMode(BlendMode::InvDestAlphaInvSrcAlpha);
    // The sprite's factor is 1 minus the screen's alpha, and the screen's own factor is 1 at alpha
    // 0. If an earlier draw had lowered the screen's alpha, white would be added here and the two
    // images would differ.
    screen->DrawSprite3D(30, 0, 0, 0);
    EXPECT_EQ(screen->ReadScreen().pixels, before.pixels);
}

// Small pictures share textures; each samples as a texture of its own, without its neighbours bleeding
// in when it is filtered, and shows its edits.
TEST_P(SdlScreenTest, SharedSpriteTexturesKeepEachPictureApart) {
    MakePicture(40, 1, {kGreen});
    MakePicture(41, 2, {kRed, kBlue});
    MakePicture(42, 1, {kWhite});
    screen->SetFiltering(true);
    // Placed in the order they are first drawn: 41 lies right of 40, then comes 42.
    screen->SetSprite3DSize(40, 1, 1);
    screen->DrawSprite3D(40, 60, 60, 255);
    screen->SetSprite3DSize(41, 32, 8);
    screen->DrawSprite3D(41, 0, 0, 255);
    screen->SetSprite3DSize(42, 1, 1);
    screen->DrawSprite3D(42, 60, 60, 255);
    EXPECT_EQ(At(0, 4), kRed) << "the edge is clamped, not mixed with the picture beside it";
    EXPECT_EQ(At(31, 4), kBlue);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(31, 7), kBlue);
    EXPECT_TRUE(Near(At(16, 4), {128, 0, 128}, 10)) << "filtered in between";

    screen->EditPicture(41)->At(0, 0) = ToArgb(kGreen);
    screen->DrawSprite3D(41, 0, 10, 255);
    EXPECT_EQ(At(0, 14), kGreen);
    // A large picture keeps a texture of its own.
    ASSERT_TRUE(screen->CreatePicture(43, 65, 1));
    std::fill(screen->EditPicture(43)->pixels.begin(), screen->EditPicture(43)->pixels.end(), ToArgb(kBlue));
    screen->CreateSprite3D(43);
    screen->SetSprite3DSize(43, 20, 4);
    screen->DrawSprite3D(43, 0, 30, 255);
    EXPECT_EQ(At(0, 30), kBlue);
    EXPECT_EQ(At(19, 33), kBlue);
    screen->SetSprite3DSize(42, 2, 2);
    screen->DrawSprite3D(42, 40, 40, 255);
    EXPECT_EQ(At(41, 41), kWhite);
}

TEST_P(SdlScreenTest, RotationTurnsClockwiseAboutTheCentre) {
    // Left half red, right half blue; turned by 90 degrees the red half is on top.
    MakePicture(31, 4, {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue});
    screen->SetSprite3DSize(31, 8, 4);
    screen->SetSprite3DRotation(31, 90);
    screen->DrawSprite3D(31, 20, 20, 255);  // centre (24, 22): now 4 wide and 8 high
    EXPECT_EQ(At(22, 18), kRed);
    EXPECT_EQ(At(25, 21), kRed);
    EXPECT_EQ(At(22, 22), kBlue);
    EXPECT_EQ(At(25, 25), kBlue);
    // This point and the next lie inside the unturned rectangle, x 20 to 27, but outside the
    // turned one, x 22 to 25. They would be painted if the rotation were ignored.
    EXPECT_EQ(At(21, 22), kBlack);
    EXPECT_EQ(At(26, 22), kBlack);
    EXPECT_EQ(At(23, 17), kBlack);
}

TEST_P(SdlScreenTest, ANegativeSizeMirrorsOverTheSameRectangle) {
    MakePicture(32, 2, {kRed, kBlue});
    screen->SetSprite3DSize(32, -4, 2);
    // A width of -4 extends left from x = 14, giving 14 - 4 = 10 as the left edge, and swaps red
    // and blue.
    screen->DrawSprite3D(32, 14, 5, 255);  // covers x 10..13
    EXPECT_EQ(At(10, 5), kBlue);
    EXPECT_EQ(At(11, 6), kBlue);
    EXPECT_EQ(At(12, 5), kRed);
    EXPECT_EQ(At(13, 6), kRed);
    EXPECT_EQ(At(14, 5), kBlack);
    EXPECT_EQ(At(9, 5), kBlack);
}

TEST_P(SdlScreenTest, FourCornersTakeThePicturesCornersInOrder) {
    MakePicture(33, 2, {kRed, kGreen, kBlue, kWhite});
    // Top-left, top-right, bottom-right, bottom-left of the picture, relative to the draw position.
    screen->SetSprite3DCorners(33, {Point{0, 0}, Point{8, 0}, Point{8, 8}, Point{0, 8}});
    // Each of the four texels fills a 4 x 4 quarter of the square from 30 to 37, and the points
    // checked lie inside the quarters, away from the seams.
    screen->DrawSprite3D(33, 30, 30, 255);
    EXPECT_EQ(At(32, 32), kRed);
    EXPECT_EQ(At(36, 32), kGreen);
    EXPECT_EQ(At(32, 36), kBlue);
    EXPECT_EQ(At(36, 36), kWhite);
    EXPECT_EQ(At(38, 38), kBlack);

    // Corners laid a quarter turn on: the picture's top-left lands at the top right.
    screen->SetSprite3DCorners(33, {Point{8, 0}, Point{8, 8}, Point{0, 8}, Point{0, 0}});
    // Alpha 128 over black halves the colours, which shows that cornered sprites are blended as
    // well.
    screen->DrawSprite3D(33, 0, 40, 128);
    EXPECT_TRUE(Near(At(6, 42), {128, 0, 0}));
    EXPECT_TRUE(Near(At(6, 46), {0, 128, 0}));
    EXPECT_TRUE(Near(At(2, 42), {0, 0, 128}));
    EXPECT_TRUE(Near(At(2, 46), {128, 128, 128}));
}

TEST_P(SdlScreenTest, FilteringOffKeepsHardEdgesAndOnBlends) {
    // The dark texel is {0, 0, 1} and not black, because black is the transparent colour and would
    // be left out.
    MakePicture(34, 2, {{0, 0, 1}, kWhite});
    screen->SetSprite3DSize(34, 16, 1);
    // Both draws are in the queue before anything is read: each keeps the filtering it was drawn with.
    screen->DrawSprite3D(34, 0, 10, 255);
    screen->SetFiltering(true);
    screen->DrawSprite3D(34, 0, 12, 255);
    const Image shown = screen->ReadScreen();
    int32_t between = 0;
    for (int32_t x = 0; x < 16; ++x) {
        EXPECT_EQ(RgbOf(shown.At(x, 10)), x < 8 ? (Rgb{0, 0, 1}) : kWhite) << x;
        // Counts the pixels whose red lies clearly between the two texels. With hard edges there
        // would be none; the blend has to spread over at least four.
        between += RedOf(shown.At(x, 12)) > 10 && RedOf(shown.At(x, 12)) < 245;
    }
    EXPECT_GE(between, 4);
}

TEST_P(SdlScreenTest, LinesAndPixelsMatchTheDrawingIntoPictures) {
    screen->CreatePicture(40, 64, 64);
    // The same calls go first to the screen and then into a picture that starts black like the
    // cleared screen, so the two can be compared pixel for pixel.
    for (int32_t target : {kScreenTarget, 40}) {
        screen->SetDrawTarget(target);
        screen->DrawLine(2, 3, 60, 41, kRed);
        screen->DrawLine(50, 60, 49, 1, kGreen);
        // Both ends lie outside, so the two ways of drawing must also agree on where a clipped
        // line enters and leaves.
        screen->DrawLine(-100, 70, 100, -30, kBlue);
        screen->SetPixel(63, 0, kWhite);
        screen->DrawRect({5, 50, 10, 6}, kWhite);
    }
    screen->SetDrawTarget(kScreenTarget);
    const Image shown = screen->ReadScreen();
    ASSERT_EQ(shown.pixels, screen->PictureImage(40)->pixels);
    EXPECT_EQ(RgbOf(shown.At(60, 41)), kBlack);  // the end point is not set
    EXPECT_EQ(RgbOf(shown.At(2, 3)), kRed);
}

TEST_P(SdlScreenTest, FamiliesResolveToMetricCompatibleFonts) {
    // Only the file name is compared, since the folder of the fonts differs between systems.
    const auto file = [](std::string_view family) {
        return std::filesystem::path(FindFontFile(family)).filename().string();
    };
    // A family name ending in Fett selects the bold face.
    EXPECT_EQ(file("Courier New Fett"), "LiberationMono-Bold.ttf");
    EXPECT_EQ(file("Courier New"), "LiberationMono-Regular.ttf");
    EXPECT_EQ(file("Arial"), "LiberationSans-Regular.ttf");
    EXPECT_EQ(file("Arial Fett"), "LiberationSans-Bold.ttf");
    EXPECT_EQ(file(kFallbackFamily), "DejaVuSans.ttf");
}

TEST_P(SdlScreenTest, TextIsDrawnGlyphByGlyphWithinItsMeasure) {
    const int32_t font = screen->OpenFont("Courier New Fett", 12);
    ASSERT_NE(font, kDefaultFont);
    // 12 points are 16 pixels at 96 dpi; a real face may need more for its line height.
    EXPECT_GE(screen->FontHeight(font), 16);
    EXPECT_EQ(screen->TextWidth(font, "i"), screen->TextWidth(font, "W"));  // a monospaced face
    // The width of a text is the sum of its characters' widths, without kerning, so callers can
    // add up pieces.
    EXPECT_EQ(screen->TextWidth(font, "Wi"), screen->TextWidth(font, "W") + screen->TextWidth(font, "i"));
    // A single byte above 127 must be taken as one character; read as UTF-8, a lone \xE4 would be
    // invalid.
    EXPECT_GT(screen->TextWidth(font, "\xE4"), 0);  // Windows-1252 a-umlaut

    const int32_t width = screen->TextWidth(font, "Geld");
    screen->DrawText(font, 10, 20, "Geld", kRed);
    const Image shown = screen->ReadScreen();
    int32_t lit = 0;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const Rgb p = RgbOf(shown.At(x, y));
            if (p == kBlack) continue;
            ++lit;
            // Red over black can only give shades of red, at the soft edges of the glyphs too.
            EXPECT_EQ(p.g, 0);
            EXPECT_TRUE(x >= 10 && x < 10 + width && y >= 20 && y < 20 + screen->FontHeight(font))
                << x << "," << y;
        }
    // Without this lower bound the loop above would also pass if nothing had been drawn.
    EXPECT_GT(lit, 20);

    // Into a picture the same glyphs land on the same pixels.
    screen->CreatePicture(41, 64, 64);
    screen->SetDrawTarget(41);
    screen->DrawText(font, 10, 20, "Geld", kRed);
    // The picture is blended by other code than the screen, so the edges may differ by one step of
    // rounding.
    for (size_t i = 0; i < shown.pixels.size(); ++i)
        ASSERT_TRUE(Near(RgbOf(screen->PictureImage(41)->pixels[i]), RgbOf(shown.pixels[i]))) << i;
}

TEST_P(SdlScreenTest, TheGamesOwnFontIsLoadedFromItsFile) {
    testing::TempProgramFolder folder;
    // A monospaced face is stored under the game's file name. Equal widths for i and W then show
    // that the registered file was opened, since the default face is proportional.
    std::ifstream mono(FindFontFile("DejaVu Sans Mono"), std::ios::binary);
    folder.Write("TXT/Omiczp__.ttf", std::string(std::istreambuf_iterator<char>(mono), {}));
    // Registered before OpenFont, which looks the family up. The path has a backslash although the
    // file was written with a forward slash.
    screen->RegisterFontFile("Omicron Zeta Pressed", "TXT\\Omiczp__.ttf");
    const int32_t font = screen->OpenFont("Omicron Zeta Pressed", 22);
    ASSERT_NE(font, kDefaultFont);
    EXPECT_EQ(screen->TextWidth(font, "i"), screen->TextWidth(font, "W"));
    // Unregistered, the family falls back to the proportional default face.
    const int32_t other = screen->OpenFont("Omicron Zeta Pressed Zwei", 22);
    EXPECT_NE(screen->TextWidth(other, "i"), screen->TextWidth(other, "W"));
    EXPECT_GT(screen->TextWidth(kDefaultFont, "Zeit"), 0);
}

TEST(SdlScreenshot, IsA24BitBitmapOfTheWholeScreen) {
    harness::Settings settings;
    settings.headless = true;
    settings.shotAt = {1};
    harness::SetForTests(settings);
    testing::TempProgramFolder folder;
    std::unique_ptr<Screen> screen = CreateSdlScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Open(1024, 768, 16, ScreenKind::FullScreen));
    screen->ClearScreen({1, 2, 3});
    // The bottom-left pixel comes first in the file, because the rows run from the bottom up; its
    // colour differs from the rest to show that order.
    screen->FillRect({0, 767, 1, 1}, {10, 20, 30});
    screen->Flip();

    std::ifstream in(folder.Path() + "shot1.bmp", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    // 1024 * 768 * 3 = 2359296 bytes of pixels and 54 of headers. A row of 3072 bytes is a
    // multiple of 4 and needs no padding.
    ASSERT_EQ(file.size(), 2359350u);
    // Reads four bytes, lowest first. Each goes through uint8_t, because a signed char of 128 or
    // more would otherwise spread its sign over the upper bits.
    const auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(file[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(file[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(file[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(file[at + 3])) << 24;
    };
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 2359350u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 1024u);
    EXPECT_EQ(u32(22), 768u);
    // Two 16-bit fields are read at once: one plane in the lower half and 24 bits a pixel in the
    // upper half.
    EXPECT_EQ(u32(26), 1u | 24u << 16);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), 2359296u);
    EXPECT_EQ(u32(38), 0u);
    EXPECT_EQ(u32(42), 0u);
    // Bottom-up rows of blue, green, red.
    EXPECT_EQ(file.substr(54, 6), std::string("\x1E\x14\x0A\x03\x02\x01", 6));
    // The file has 24 bits a pixel, but the screen still reports the depth it was opened with.
    EXPECT_EQ(screen->Depth(), 16);
}

// Larger and smaller than the headless desktop of 1024 x 768, the shot still has the screen's own size.
TEST(SdlScreenshot, HasTheScreensSizeWhateverTheDesktop) {
    harness::Settings settings;
    settings.headless = true;
    harness::SetForTests(settings);
    testing::TempProgramFolder folder;
    std::unique_ptr<Screen> screen = CreateSdlScreen();
    ASSERT_NE(screen, nullptr);
    // The second pass opens the same screen again, so a change of size on a live screen is tested
    // too, and its shot replaces the first file.
    for (const auto& [w, h] : {std::pair{1280, 1024}, std::pair{640, 480}}) {
        ASSERT_TRUE(screen->Open(w, h, 32, ScreenKind::FullScreen));
        screen->ClearScreen({1, 2, 3});
        screen->FillRect({w - 1, 0, 1, 1}, {10, 20, 30});
        ASSERT_TRUE(screen->WriteScreenshot("Bild1234.bmp"));
        const std::optional<Image> shot = DecodeBmp([&] {
            std::ifstream in(folder.Path() + "Bild1234.bmp", std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        }());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width, w);
        EXPECT_EQ(shot->height, h);
        // Only the top-right pixel was marked, so a shot that is mirrored, upside down or scaled
        // would fail at one of these three points.
        EXPECT_EQ(shot->At(w - 1, 0), Argb(10, 20, 30));
        EXPECT_EQ(shot->At(w - 2, 0), Argb(1, 2, 3));
        EXPECT_EQ(shot->At(0, h - 1), Argb(1, 2, 3));
    }
}

}  // namespace
}  // namespace rt
