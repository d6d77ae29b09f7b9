/*
 * Tests a screen that notes the calls made to it and can be asked for them afterwards as text.
 * Pictures are held as real images under a number, so drawing into a picture changes pixels that
 * the tests can read, while drawing to the screen is checked through the recorded calls. Sprites
 * build on the picture of the same number and add size, rotation and corners. Flip works with the
 * harness, which counts flips, asks for shots and ends the program.
 */
#include "runtime/media/recording_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"

namespace rt {
namespace {

std::vector<uint8_t> BmpOf(int32_t w, int32_t h, uint32_t fill) {
    return EncodeBmp24(Image(w, h, fill));
}

class RecordingScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears the shots and the exit count that another test may have asked for, before the
        // screen is opened and flipped.
        harness::SetForTests({});
        screen.Open(64, 48, 16, ScreenKind::FullScreen);
    }
    std::vector<std::string> Drawn(std::string_view op) {
        std::vector<std::string> out;
        for (const ScreenCall& c : screen.CallsNamed(op)) out.push_back(c.ToString());
        return out;
    }
    RecordingScreen screen;
};

TEST_F(RecordingScreenTest, KeepsTheModeItWasOpenedIn) {
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(screen.Width(), 64);
    EXPECT_EQ(screen.Height(), 48);
    EXPECT_EQ(screen.Depth(), 16);
    EXPECT_FALSE(screen.Open(0, 48, 32, ScreenKind::Window));
    EXPECT_FALSE(screen.Open(64, kMaxScreenSide + 1, 32, ScreenKind::Window));
    // A refused Open does not fall back to the earlier mode: the screen that SetUp opened is
    // closed afterwards.
    EXPECT_FALSE(screen.IsOpen());
}

TEST_F(RecordingScreenTest, PicturesKeepTheirFilesTrueSizeAndPixels) {
    ASSERT_TRUE(screen.LoadPicture(7, BmpOf(3, 2, Argb(10, 20, 30))));
    EXPECT_EQ(screen.PictureWidth(7), 3);
    EXPECT_EQ(screen.PictureHeight(7), 2);
    EXPECT_EQ(screen.PictureImage(7)->At(2, 1), Argb(10, 20, 30));

    // Neither side is a multiple of 8, the JPEG block size, so a decoder that kept the padding
    // would report a larger picture. JPEG loses detail, so only the size is compared.
    const std::vector<uint8_t> jpeg = EncodeJpeg(Image(33, 17, Argb(200, 200, 200)));
    ASSERT_TRUE(screen.LoadPicture(8, jpeg));
    EXPECT_EQ(screen.PictureWidth(8), 33);
    EXPECT_EQ(screen.PictureHeight(8), 17);

    ASSERT_TRUE(screen.CreatePicture(9, 5, 4));
    EXPECT_EQ(screen.PictureImage(9)->pixels, std::vector<uint32_t>(20, Argb(0, 0, 0)));
}

TEST_F(RecordingScreenTest, ADamagedOrMissingFileLeavesTheNumberEmpty) {
    testing::TempProgramFolder folder;
    ASSERT_TRUE(screen.LoadPicture(7, BmpOf(3, 2, 0)));
    std::vector<uint8_t> cut = BmpOf(30, 20, 0);
    cut.resize(cut.size() / 2);
    // Number 7 held a good picture until now. A failed load empties the number instead of leaving
    // the old picture, and its width reads as 0.
    EXPECT_FALSE(screen.LoadPicture(7, cut));
    EXPECT_EQ(screen.PictureImage(7), nullptr);
    EXPECT_EQ(screen.PictureWidth(7), 0);

    EXPECT_FALSE(screen.LoadPictureFile(5, "BMP\\fehlt.bmp"));
    const std::vector<uint8_t> bytes = BmpOf(2, 2, 0);
    // The file is written under a forward slash and loaded with a backslash, so the loader has to
    // translate the separator.
    folder.Write("BMP/da.bmp", std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(screen.LoadPictureFile(5, "BMP\\da.bmp"));
    // Loading from a file is recorded under the name LoadPicture, with the path just as the caller
    // gave it.
    EXPECT_EQ(screen.CallsNamed("LoadPicture").back().text, "BMP\\da.bmp");
}

TEST_F(RecordingScreenTest, NumbersOutOfRangeAreEmptyAndNeverGrowTheTable) {
    // One number below the range, one just above it and the largest possible one. The calls
    // without a result only have to return.
    for (int32_t n : {-1, kMaxPictureNumber + 1, INT32_MAX}) {
        EXPECT_FALSE(screen.CreatePicture(n, 2, 2));
        EXPECT_FALSE(screen.LoadPicture(n, BmpOf(2, 2, 0)));
        EXPECT_FALSE(screen.CreateSprite3D(n));
        EXPECT_EQ(screen.EditPicture(n), nullptr);
        screen.SetSprite3DSize(n, 4, 4);
        screen.DrawSprite3D(n, 0, 0, 255);
        screen.DrawPicture(n, 0, 0, Transparency::ColourKey);
    }
    // The number is valid here, but a side of 0 or one above kMaxImageSide is refused, and the
    // number stays empty.
    EXPECT_FALSE(screen.CreatePicture(1, 0, 5));
    EXPECT_FALSE(screen.CreatePicture(1, kMaxImageSide + 1, 1));
    EXPECT_EQ(screen.PictureImage(1), nullptr);
}

TEST_F(RecordingScreenTest, PicturesTakeTheTransparentColourInForce) {
    // The key is fixed when a picture is created: picture 1 keeps magenta, while 2 and 3 take
    // black. Changing the colour in force later does not reach picture 1; SetPictureKey changes
    // picture 2 alone.
    screen.SetTransparentColour({255, 0, 255});
    screen.CreatePicture(1, 1, 1);
    screen.SetTransparentColour({0, 0, 0});
    screen.CreatePicture(2, 1, 1);
    screen.CreatePicture(3, 2, 1);
    screen.EditPicture(3)->At(1, 0) = Argb(255, 0, 255);
    screen.SetPictureKey(2, {1, 2, 3});

    // Drawn with its key into a picture, each leaves out only its own transparent colour.
    screen.CreatePicture(10, 2, 1);
    screen.SetDrawTarget(10);
    screen.FillRect({0, 0, 2, 1}, {9, 9, 9});
    // Picture 3 is black and magenta with black as its key, so its first pixel is left out and its
    // second is drawn, although magenta is the key of picture 1.
    screen.DrawPicture(3, 0, 0, Transparency::ColourKey);
    EXPECT_EQ(screen.PictureImage(10)->At(0, 0), Argb(9, 9, 9));
    EXPECT_EQ(screen.PictureImage(10)->At(1, 0), Argb(255, 0, 255));
    // Picture 1 is black too, but its key is magenta, so the black is drawn.
    screen.DrawPicture(1, 1, 0, Transparency::ColourKey);
    EXPECT_EQ(screen.PictureImage(10)->At(1, 0), Argb(0, 0, 0));
    screen.DrawPicture(2, 0, 0, Transparency::ColourKey);
    EXPECT_EQ(screen.PictureImage(10)->At(0, 0), Argb(0, 0, 0));
}

TEST_F(RecordingScreenTest, SpritesStartAtThePictureSizeAndSizingEndsRotationAndCorners) {
    // A sprite needs a picture under its number first; without one the call fails.
    EXPECT_FALSE(screen.CreateSprite3D(4));
    screen.CreatePicture(4, 8, 6);
    ASSERT_TRUE(screen.CreateSprite3D(4));
    EXPECT_EQ(screen.SpriteState(4)->width, 8);
    EXPECT_EQ(screen.SpriteState(4)->height, 6);

    screen.SetSprite3DRotation(4, 90);
    screen.SetSprite3DCorners(4, {Point{0, 0}, Point{9, 0}, Point{9, 9}, Point{0, 9}});
    EXPECT_TRUE(screen.SpriteState(4)->cornered);
    screen.SetBlendMode(BlendMode::SrcAlphaInvSrcColor);
    screen.DrawSprite3D(4, 10, 20, 300);
    // Setting a size puts the rotation back to 0 and drops the corners, so a caller that wants
    // both has to set the size first.
    screen.SetSprite3DSize(4, -16, 12);
    EXPECT_EQ(screen.SpriteState(4)->rotation, 0);
    EXPECT_FALSE(screen.SpriteState(4)->cornered);
    screen.DrawSprite3D(4, 1, 2, 7);
    // After the number come x, y, alpha, width, height, rotation and blend mode. The alpha of 300
    // is recorded as passed, not limited to 255.
    EXPECT_EQ(Drawn("DrawSprite3D"), (std::vector<std::string>{"DrawSprite3D 4 10 20 300 8 6 90 5",
                                                               "DrawSprite3D 4 1 2 7 -16 12 0 5"}));
}

TEST_F(RecordingScreenTest, ThreeDFramesStartAndEndWithNormalBlending) {
    // Set before the frame begins, to show that Begin3DFrame discards it. A blend mode meant for a
    // frame must therefore be set after that call.
    screen.SetBlendMode(BlendMode::DestColorInvSrcAlpha);
    screen.Begin3DFrame();
    EXPECT_EQ(screen.CurrentBlend(), BlendMode::Normal);
    screen.SetBlendMode(BlendMode::SrcAlphaDestAlpha);
    screen.End3DFrame();
    EXPECT_EQ(screen.CurrentBlend(), BlendMode::Normal);
    screen.SetFiltering(true);
    EXPECT_TRUE(screen.Filtering());
}

TEST_F(RecordingScreenTest, DrawingIntoAPictureChangesItsPixels) {
    screen.CreatePicture(200, 6, 4);
    screen.CreatePicture(201, 1, 1);
    screen.EditPicture(201)->At(0, 0) = Argb(0, 0, 0);
    screen.SetDrawTarget(200);
    screen.FillRect({0, 0, 6, 4}, {10, 10, 10});
    screen.DrawPicture(201, 2, 1, Transparency::Opaque);  // a black brush uncovers one pixel
    // The end point is not drawn, so the line covers x 0 to 3: the four R in the last row.
    screen.DrawLine(0, 3, 4, 3, {200, 0, 0});
    // The blue frame drawn below passes over this pixel, which is why the expected picture shows
    // no green.
    screen.SetPixel(5, 0, {0, 200, 0});
    screen.SetPixel(6, 0, {0, 200, 0});  // outside: nothing
    screen.DrawRect({3, 0, 3, 3}, {0, 0, 200});
    screen.SetDrawTarget(kScreenTarget);
    // With the target back on the screen, this fill must not touch picture 200.
    screen.FillRect({0, 0, 6, 4}, {99, 99, 99});

    const char* expected[] = {"...BBB",  //
                              "..KB.B",  //
                              "...BBB",  //
                              "RRRR.."};
    const Image& image = *screen.PictureImage(200);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const uint32_t want = expected[y][x] == 'B'   ? Argb(0, 0, 200)
                                  : expected[y][x] == 'K' ? Argb(0, 0, 0)
                                  : expected[y][x] == 'R' ? Argb(200, 0, 0)
                                                          : Argb(10, 10, 10);
            EXPECT_EQ(image.At(x, y), want) << x << "," << y;
        }
}

TEST_F(RecordingScreenTest, APictureDrawnIntoItselfReadsItsOldPixels) {
    screen.CreatePicture(3, 3, 1);
    Image& image = *screen.EditPicture(3);
    image.pixels = {Argb(1, 0, 0), Argb(2, 0, 0), Argb(3, 0, 0)};
    screen.SetDrawTarget(3);
    // Moves the row one pixel right, and the third pixel falls off the edge. Copied in place from
    // left to right, the first pixel would spread and give 1, 1, 1 instead of 1, 1, 2.
    screen.DrawPicture(3, 1, 0, Transparency::Opaque);
    EXPECT_EQ(screen.PictureImage(3)->pixels,
              (std::vector<uint32_t>{Argb(1, 0, 0), Argb(1, 0, 0), Argb(2, 0, 0)}));
}

TEST_F(RecordingScreenTest, AnEmptiedTargetSwallowsTheDrawing) {
    screen.CreatePicture(5, 2, 2);
    screen.SetDrawTarget(5);
    // Three bytes are no picture, so the load fails and empties the number that is still the draw
    // target.
    screen.LoadPicture(5, std::vector<uint8_t>{1, 2, 3});
    screen.FillRect({0, 0, 2, 2}, {1, 1, 1});
    screen.DrawText(kDefaultFont, 0, 0, "x", {1, 1, 1});
    EXPECT_EQ(screen.PictureImage(5), nullptr);
}

TEST_F(RecordingScreenTest, FontSizesArePointsAt96Dpi) {
    const int32_t ticker = screen.OpenFont("Courier New Fett", 12);
    const int32_t menu = screen.OpenFont("Omicron Zeta Pressed", 22);
    EXPECT_NE(ticker, kDefaultFont);
    // Points become pixels by 96 / 72: 12 points are 16 pixels, and 22 points are 29.33, cut to
    // 29.
    EXPECT_EQ(screen.FontHeight(ticker), 16);
    EXPECT_EQ(screen.FontHeight(menu), 29);
    EXPECT_EQ(screen.TextWidth(ticker, "abc"), 24);
    EXPECT_EQ(screen.OpenFont("Arial", 0), kDefaultFont);
    // A font number that was not handed out is measured as the default font.
    EXPECT_EQ(screen.FontHeight(12345), screen.FontHeight(kDefaultFont));
}

TEST_F(RecordingScreenTest, RecordsCallsWithTheirArguments) {
    // Drops what SetUp recorded, so that the indexes below start at ClearScreen.
    screen.ClearCalls();
    screen.ClearScreen({1, 2, 3});
    screen.DrawPicturePart(7771, 10, 20, {12, 0, 11, 16}, Transparency::ColourKey);
    screen.DrawText(2, 5, 6, "Zeit: 12:00", {128, 128, 128});
    EXPECT_EQ(screen.Calls()[0].ToString(), "ClearScreen 1 2 3");
    EXPECT_EQ(screen.Calls()[1].ToString(), "DrawPicturePart 7771 10 20 12 0 11 16 1");
    EXPECT_EQ(screen.Calls()[2].ToString(), "DrawText 2 5 6 128 128 128 \"Zeit: 12:00\"");
}

TEST_F(RecordingScreenTest, AWantedFlipIsWrittenAsShotBeforeItIsShown) {
    // The shot lands in this folder, so the folder has to be there before the flip.
    testing::TempProgramFolder folder;
    harness::Settings settings;
    settings.shotAt = {2};
    harness::SetForTests(settings);
    screen.Flip();
    screen.Flip();
    EXPECT_EQ(harness::FlipsDone(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "shot1.bmp"));
    // A 54-byte header and three bytes a pixel. A row is 64 * 3 = 192 bytes, already a multiple of
    // 4, so no padding is added.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() + "shot2.bmp"), 54u + 64 * 48 * 3);
}

TEST_F(RecordingScreenTest, TheProgramEndsAfterTheFlipsAskedFor) {
    harness::Settings settings;
    settings.exitAfter = 3;
    // The block runs in a process of its own, so the exit does not end the test run. The pattern
    // ends right after the second flip's message; had the third Flip returned, the last line would
    // break the match.
    EXPECT_EXIT(
        {
            harness::SetForTests(settings);
            screen.Flip();
            screen.Flip();
            std::fputs("two flips done\n", stderr);
            screen.Flip();
            std::fputs("still running\n", stderr);
        },
        ::testing::ExitedWithCode(0), "two flips done\n$");
}

}  // namespace
}  // namespace rt
