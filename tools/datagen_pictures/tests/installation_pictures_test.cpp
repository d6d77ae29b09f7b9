// The pictures as the build leaves them in the installation image.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "game/play/world/picture_sizes.h"
#include "game/shell/scene/intro.h"
#include "game/testing/null_screen.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_sound.h"
#include "tools/datagen_pictures/tests/expected_pictures.h"
#include "tools/datagen_pictures/tests/picture_files.h"

namespace pictures_test {
namespace {

std::string Daten() {
    return ZORVAK_DATEN_DIR "/";
}

rt::Image Load(const std::string& path) {
    std::vector<uint8_t> bytes = ReadBytes(Daten() + path);
    auto image = path.ends_with(".jpg") ? ReadBaselineJpeg(bytes) : ReadStrictBmp24(bytes);
    if (!image) {
        ADD_FAILURE() << path << " is missing or not in its format";
        return rt::Image(1, 1);
    }
    return *image;
}

struct Mean {
    float r = 0, g = 0, b = 0;
};
Mean MeanOf(const rt::Image& img, int x0, int y0, int x1, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            m.r += rt::RedOf(img.At(x, y));
            m.g += rt::GreenOf(img.At(x, y));
            m.b += rt::BlueOf(img.At(x, y));
        }
    return {m.r / n, m.g / n, m.b / n};
}
float Distance(Mean a, Mean b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

TEST(InstallationPictures, EveryPictureExistsWithItsSizeAndFormat) {
    std::vector<ExpectedPicture> expected = ExpectedPictures();
    ASSERT_EQ(expected.size(), 567u);  // 562 bitmaps and 5 JPEG pictures
    for (const ExpectedPicture& e : expected) {
        rt::Image img = Load(e.path);
        EXPECT_EQ(img.width, e.width) << e.path;
        EXPECT_EQ(img.height, e.height) << e.path;
    }
}

TEST(InstallationPictures, NothingElseLiesInThePictureFolders) {
    std::set<std::string> expected, found;
    for (const ExpectedPicture& e : ExpectedPictures()) expected.insert(e.path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Daten() + "BMP"))
        if (entry.is_regular_file()) found.insert(std::filesystem::relative(entry.path(), Daten()).string());
    EXPECT_EQ(found, expected);
}

TEST(InstallationPictures, EmbeddedPicturesHaveTheirSizes) {
    const struct {
        const char* name;
        int w, h;
    } embedded[] = {{"installer_side.bmp", 128, 256}, {"launcher.bmp", 350, 410}};
    for (auto e : embedded) {
        auto img = ReadStrictBmp24(ReadBytes(std::string(ZORVAK_EMBEDDED_DIR) + "/" + e.name));
        ASSERT_TRUE(img) << e.name;
        EXPECT_EQ(img->width, e.w);
        EXPECT_EQ(img->height, e.h);
    }
}

// Pictures drawn whole or stretched: a key pixel would be a hole (or, for the black swatch, make every
// backdrop and the intro veil vanish).
TEST(InstallationPictures, OpaquePicturesHoldNoKeyPixel) {
    std::vector<std::string> opaque = {"BMP/Oberflaeche0.bmp", "BMP/Oberflaeche1.bmp", "BMP/Sand.bmp"};
    for (const ExpectedPicture& e : ExpectedPictures()) {
        bool tile = e.path.starts_with("BMP/B/") && !e.path.starts_with("BMP/B/DEKO") &&
                    !e.path.starts_with("BMP/B/Nebel") && !e.path.starts_with("BMP/B/Dunkelheit");
        if (tile) opaque.push_back(e.path);
    }
    for (const char* icon :
         {"Maus_P", "Maus_F", "Maus_F2", "Team1",  "Team2", "Team3", "Team4", "FF0000", "FFFF00", "00FF00",
          "000000", "0000FF", "404040",  "00FFFF", "-",     "+",     "%",     "Spice",  "V",      "H"})
        opaque.push_back(std::string("BMP/ICON/") + icon + ".bmp");
    for (const std::string& path : opaque) {
        rt::Image img = Load(path);
        int holes = 0;
        for (uint32_t p : img.pixels) holes += IsKey(p);
        EXPECT_EQ(holes, 0) << path;
    }
}

TEST(InstallationPictures, SwatchesHoldTheirExactColours) {
    const std::map<std::string, uint32_t> swatches = {
        {"FF0000", rt::Argb(255, 0, 0)},  {"FFFF00", rt::Argb(255, 255, 0)}, {"00FF00", rt::Argb(0, 255, 0)},
        {"0000FF", rt::Argb(0, 0, 255)},  {"00FFFF", rt::Argb(0, 255, 255)}, {"000000", rt::Argb(1, 1, 1)},
        {"Team1", rt::Argb(64, 64, 255)}, {"Team2", rt::Argb(255, 64, 64)},  {"Team3", rt::Argb(64, 255, 64)},
        {"Team4", rt::Argb(255, 255, 64)}};
    for (const auto& [name, colour] : swatches) {
        rt::Image img = Load("BMP/ICON/" + name + ".bmp");
        for (uint32_t p : img.pixels) ASSERT_EQ(p, colour) << name;
    }
}

// The game turns the face by 180 degrees for the pressed look, so it must be lit on two sides only.
TEST(InstallationPictures, ButtonFaceIsABevel) {
    rt::Image face = Load("BMP/ICON/404040.bmp");
    EXPECT_EQ(face.At(20, 20), rt::Argb(64, 64, 64));
    for (int i = 4; i < 36; ++i) {
        EXPECT_EQ(face.At(i, 0), rt::Argb(120, 120, 120)) << i;
        EXPECT_EQ(face.At(0, i), rt::Argb(120, 120, 120)) << i;
        EXPECT_EQ(face.At(i, 39), rt::Argb(24, 24, 24)) << i;
        EXPECT_EQ(face.At(39, i), rt::Argb(24, 24, 24)) << i;
    }
}

// The incinerator's smoke rises at world offsets (40, 32), (40, 64), (56, 32), (56, 64) from its corner,
// which are these picture pixels: each must be a chimney's glowing mouth.
TEST(InstallationPictures, ChimneysStandWhereTheSmokeRises) {
    rt::Image plant = Load("BMP/O/Verbrennungsanlage.bmp");
    for (auto [x, y] : {std::pair{80, 64}, std::pair{80, 128}, std::pair{112, 64}, std::pair{112, 128}}) {
        uint32_t p = plant.At(x, y);
        EXPECT_GT(rt::RedOf(p), 150) << x << "," << y;
        EXPECT_GT(rt::RedOf(p), 2 * rt::BlueOf(p)) << x << "," << y;
    }
}

// A shown pixel that is almost black reads as a dark fringe around a keyed sprite.
TEST(InstallationPictures, KeyedSpritesShowNoNearBlackPixels) {
    for (const ExpectedPicture& e : ExpectedPictures()) {
        bool sprite = e.path.starts_with("BMP/E/") || e.path.starts_with("BMP/M/") ||
                      e.path.starts_with("BMP/B/DEKO") ||
                      (e.path.starts_with("BMP/O/") && !e.path.starts_with("BMP/O/Schatten") &&
                       e.path != "BMP/O/leer.bmp");
        if (!sprite) continue;
        rt::Image img = Load(e.path);
        int shown = 0, nearBlack = 0;
        for (uint32_t p : img.pixels) {
            if (IsKey(p)) continue;
            ++shown;
            nearBlack += std::max({rt::RedOf(p), rt::GreenOf(p), rt::BlueOf(p)}) < 8;
        }
        EXPECT_GT(shown, 0) << e.path;
        EXPECT_EQ(nearBlack, 0) << e.path;
    }
}

TEST(InstallationPictures, GlyphsStayInsideTheCellsTheGameReads) {
    for (int width : {640, 800, 1024, 1152, 1280}) {
        rt::Image strip = Load("BMP/Zeichensatz" + std::to_string(width) + "-.bmp");
        double g = 12.0 * width / 1280;
        int cols = rt::Round(g - 1), rows = rt::Round(20.0 * width / 1280);
        for (int k = 0; k < 120; ++k) {
            int left = rt::Round(k * g), right = k == 119 ? strip.width : rt::Round((k + 1) * g);
            int inside = 0, outside = 0;
            for (int y = 0; y < strip.height; ++y)
                for (int x = left; x < right; ++x) {
                    if (IsKey(strip.At(x, y))) continue;
                    (x < left + cols && y < rows ? inside : outside) += 1;
                }
            EXPECT_EQ(outside, 0) << width << " cell " << k;
            bool drawn = (k >= 3 && k <= 96) || (k >= 100 && k <= 107);
            EXPECT_EQ(inside > 0, drawn) << width << " cell " << k;
        }
    }
}

TEST(InstallationPictures, GroupDigitsStayInTheirSevenPixelColumns) {
    rt::Image digits = Load("BMP/Gruppe.bmp");
    for (int n = 0; n < 10; ++n) {
        int shown = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 7 * n; x < 7 * n + 7; ++x) shown += !IsKey(digits.At(x, y));
        EXPECT_GT(shown, 6) << n;
    }
}

TEST(InstallationPictures, WallArmsFollowTheNeighbourBits) {
    // 1 east, 2 south, 4 west, 8 north: a point on each arm near the picture's edge.
    const struct { int bit, x, y; } arms[] = {{1, 61, 32}, {2, 32, 61}, {4, 2, 32}, {8, 32, 2}};
    for (int m = 0; m < 16; ++m) {
        rt::Image wall = Load("BMP/O/" + std::to_string(m) + ".bmp");
        EXPECT_FALSE(IsKey(wall.At(32, 32))) << m;
        for (auto a : arms) EXPECT_EQ(!IsKey(wall.At(a.x, a.y)), (m & a.bit) != 0) << m << " bit " << a.bit;
        EXPECT_TRUE(IsKey(wall.At(2, 2)) && IsKey(wall.At(61, 61))) << m;
    }
}

// Each corner of a transition tile shows the first kind when its bit is set (1 top left, 2 top right,
// 4 bottom right, 8 bottom left), judged against the plain tiles of both kinds.
TEST(InstallationPictures, TerrainTransitionCornersFollowTheMask) {
    for (const char* set : {"Erde-Sand", "Erde-Wueste", "Erde-Stein", "Sand-Wueste", "Sand-Stein",
                            "Sand-Spice", "Wueste-Stein"}) {
        std::string base = std::string("BMP/B/") + set + "-";
        Mean first = MeanOf(Load(base + "21.bmp"), 0, 0, 64, 64),
             second = MeanOf(Load(base + "31.bmp"), 0, 0, 64, 64);
        for (int m = 1; m <= 14; ++m) {
            rt::Image tile = Load(base + (m < 10 ? "0" : "") + std::to_string(m) + ".bmp");
            const struct { int bit, x, y; } corners[] = {{1, 0, 0}, {2, 56, 0}, {4, 56, 56}, {8, 0, 56}};
            for (auto c : corners) {
                Mean here = MeanOf(tile, c.x, c.y, c.x + 8, c.y + 8);
                bool looksFirst = Distance(here, first) < Distance(here, second);
                EXPECT_EQ(looksFirst, (m & c.bit) != 0) << set << " " << m << " bit " << c.bit;
            }
        }
    }
}

// Colour step between two columns (or rows) of pixels, summed over the channels, averaged along them.
float Step(const rt::Image& a, int ax, int ay, const rt::Image& b, int bx, int by, bool vertical) {
    float sum = 0;
    for (int i = 0; i < 64; ++i) {
        uint32_t p = vertical ? a.At(ax, i) : a.At(i, ay), q = vertical ? b.At(bx, i) : b.At(i, by);
        sum += std::abs(rt::RedOf(p) - rt::RedOf(q)) + std::abs(rt::GreenOf(p) - rt::GreenOf(q)) +
               std::abs(rt::BlueOf(p) - rt::BlueOf(q));
    }
    return sum / 64;
}

// Pieces whose shared corners agree (1 top left, 2 top right, 4 bottom right, 8 bottom left) must meet
// without a seam: the step across the border may not be much larger than the steps beside it.
void ExpectSeamless(const std::function<std::vector<rt::Image>(int mask)>& pieces,
                    const std::string& family) {
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            bool besideOk = ((a >> 1) & 1) == (b & 1) && ((a >> 2) & 1) == ((b >> 3) & 1);  // a left of b
            bool belowOk = ((a >> 3) & 1) == (b & 1) && ((a >> 2) & 1) == ((b >> 1) & 1);   // a above b
            for (const rt::Image& left : pieces(a))
                for (const rt::Image& right : pieces(b)) {
                    if (besideOk) {
                        float seam = Step(left, 63, 0, right, 0, 0, true);
                        float inside =
                            (Step(left, 62, 0, left, 63, 0, true) + Step(right, 0, 0, right, 1, 0, true)) / 2;
                        EXPECT_LE(seam, 2 * inside + 8) << family << " " << a << " beside " << b;
                    }
                    if (belowOk) {
                        float seam = Step(left, 0, 63, right, 0, 0, false);
                        float inside =
                            (Step(left, 0, 62, left, 0, 63, false) + Step(right, 0, 0, right, 0, 1, false)) /
                            2;
                        EXPECT_LE(seam, 2 * inside + 8) << family << " " << a << " above " << b;
                    }
                }
        }
}

TEST(InstallationPictures, TerrainTilesMeetWithoutSeams) {
    for (const char* set : {"Erde-Sand", "Erde-Wueste", "Erde-Stein", "Sand-Wueste", "Sand-Stein",
                            "Sand-Spice", "Wueste-Stein"}) {
        std::map<int, rt::Image> tiles;
        auto tile = [&](int n) -> const rt::Image& {
            auto it = tiles.find(n);
            if (it != tiles.end()) return it->second;
            return tiles
                .emplace(n, Load(std::string("BMP/B/") + set + "-" + (n < 10 ? "0" : "") + std::to_string(n) +
                                 ".bmp"))
                .first->second;
        };
        // Mask 15 is the first kind alone (its four variants), mask 0 the second kind alone.
        ExpectSeamless(
            [&](int mask) {
                if (mask == 15) return std::vector<rt::Image>{tile(21), tile(22), tile(23), tile(24)};
                if (mask == 0) return std::vector<rt::Image>{tile(31), tile(32), tile(33), tile(34)};
                return std::vector<rt::Image>{tile(mask)};
            },
            set);
        // Where both corners of an edge are one kind, the edge is that kind's plain ground, so any two tiles
        // meet there however they are combined, variants included.
        const struct {
            int bits;  // the edge's two corners
            int x, y;  // its outermost pixel line
            bool vertical;
        } edges[] = {{1 | 2, 0, 0, false}, {2 | 4, 63, 0, true}, {4 | 8, 0, 63, false}, {8 | 1, 0, 0, true}};
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 32, 33, 34}) {
            int mask = n > 30 ? 0 : n > 20 ? 15 : n;
            for (auto e : edges) {
                int plain = (mask & e.bits) == e.bits ? 21 : (mask & e.bits) == 0 ? 31 : 0;
                if (!plain) continue;
                EXPECT_LT(Step(tile(n), e.x, e.y, tile(plain), e.x, e.y, e.vertical), 1)
                    << set << " " << n << " edge " << e.bits;
            }
        }
    }
}

TEST(InstallationPictures, FogAndDarknessEdgesMeetWithoutSeams) {
    for (const char* name : {"Dunkelheit_", "Nebel_"}) {
        std::vector<rt::Image> edges;
        for (int m = 0; m < 16; ++m)
            edges.push_back(Load(std::string("BMP/B/") + name + std::to_string(m) + ".bmp"));
        ExpectSeamless([&](int mask) { return std::vector<rt::Image>{edges[mask]}; }, name);
    }
}

TEST(InstallationPictures, FogAndDarknessEdgesFollowTheMask) {
    const struct { int bit, x, y; } corners[] = {{1, 0, 0}, {2, 63, 0}, {4, 63, 63}, {8, 0, 63}};
    for (const auto& [name, level] : std::map<std::string, int>{{"Dunkelheit_", 255}, {"Nebel_", 110}}) {
        for (int m = 0; m < 16; ++m) {
            rt::Image edge = Load("BMP/B/" + name + std::to_string(m) + ".bmp");
            for (auto c : corners) {
                int v = rt::RedOf(edge.At(c.x, c.y));
                if (m & c.bit) {
                    EXPECT_NEAR(v, level, level / 10) << name << m;
                } else {
                    EXPECT_LT(v, level / 10 + 1) << name << m;
                }
            }
        }
        for (uint32_t p : Load("BMP/B/" + name + "15.bmp").pixels) ASSERT_EQ(rt::RedOf(p), level) << name;
        for (uint32_t p : Load("BMP/B/" + name + "0.bmp").pixels) ASSERT_TRUE(IsKey(p)) << name;
    }
}

// The sun rises in the east, stands in the south at noon and sets in the west. A shadow picture lies 32
// pixels up and left of its object, so shadow pixel (x, y) is over object pixel (x - 32, y - 32); the shadow
// on open ground must lie on the side away from the sun.
TEST(InstallationPictures, ShadowsFallAwayFromTheSun) {
    const struct {
        int hour;
        float dx, dy;  // the direction away from the sun
    } hours[] = {{6, -1, 0}, {9, -1, -1}, {12, 0, -1}, {15, 1, -1}, {18, 1, 0}};
    const struct {
        const char* shadow;
        const char* object;
    } casters[] = {{"Kaserne", "BMP/O/Kaserne.bmp"},
                   {"Verbrennungsanlage", "BMP/O/Verbrennungsanlage.bmp"},
                   {"DEKO_Baum_1", "BMP/B/DEKO_Baum_1.bmp"}};
    for (auto c : casters) {
        rt::Image object = Load(c.object);
        double ox = 0, oy = 0;
        int on = 0;
        for (int y = 0; y < object.height; ++y)
            for (int x = 0; x < object.width; ++x)
                if (!IsKey(object.At(x, y))) {
                    ox += x;
                    oy += y;
                    ++on;
                }
        ASSERT_GT(on, 0) << c.object;
        for (auto h : hours) {
            rt::Image s =
                Load(std::string("BMP/O/Schatten/") + c.shadow + "_" + std::to_string(h.hour) + ".bmp");
            double sx = 0, sy = 0;
            int n = 0;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    int bx = x - 32, by = y - 32;
                    bool open = bx < 0 || by < 0 || bx >= object.width || by >= object.height ||
                                IsKey(object.At(bx, by));
                    if (IsKey(s.At(x, y)) || !open) continue;
                    sx += bx;
                    sy += by;
                    ++n;
                }
            ASSERT_GT(n, 50) << c.shadow << " " << h.hour;
            double shift = (sx / n - ox / on) * h.dx + (sy / n - oy / on) * h.dy;
            EXPECT_GT(shift, 10) << c.shadow << " " << h.hour;
        }
    }
}

// The globe's slices are keyed black: a near-black texel would punch a hole into the planet.
TEST(InstallationPictures, GlobeTextureHasNoNearBlackTexels) {
    rt::Image globe = Load("BMP/text9.jpg");
    int dark = 0;
    for (uint32_t p : globe.pixels) dark += std::max({rt::RedOf(p), rt::GreenOf(p), rt::BlueOf(p)}) < 12;
    EXPECT_EQ(dark, 0);
}

// The loading bar multiplies the logo under it (logo pixels x 6 to 506, y 258 to 270), so that band must be
// light and plain for the bar to show.
TEST(InstallationPictures, LogoKeepsALightPlainBandForTheLoadingBar) {
    rt::Image logo = Load("BMP/LOGO.jpg");
    for (int y = 258; y < 270; ++y)
        for (int x = 8; x < 504; ++x) {
            uint32_t p = logo.At(x, y);
            ASSERT_GT(rt::GreenOf(p), 130) << x << "," << y;
            ASSERT_NEAR(rt::RedOf(p), rt::BlueOf(p), 40) << x << "," << y;
        }
}

TEST(InstallationPictures, IntroMaskHoldsAFewCellsARowInItsRedChannel) {
    rt::Image mask = Load("BMP/Unbenannt.bmp");
    int set = 0, busiestRow = 0, translucent = 0;
    for (int y = 0; y < mask.height; ++y) {
        int row = 0;
        for (int x = 0; x < mask.width; ++x) {
            const uint32_t p = mask.At(x, y);
            if (rt::RedOf(p) == 0) continue;
            ++row;
            translucent += rt::RedOf(p) != 255;
        }
        set += row;
        busiestRow = std::max(busiestRow, row);
    }
    EXPECT_EQ(translucent, 0) << "the lettering settles opaque";
    EXPECT_GT(set, 500);
    EXPECT_LT(set, 900);
    EXPECT_LE(busiestRow, 6);
}

// The intro as the game runs it on the shipped picture: the grains that are on their way when the veil
// opens are all that can settle, and they form most of the picture.
TEST(InstallationPictures, TheIntroFormsMostOfItsPicture) {
    const rt::Image picture = Load("BMP/Unbenannt.bmp");
    for (uint32_t seed : {1u, 2u, 3u}) {
        rt::SeedRandom(seed);
        shell::IntroState intro;
        shell::SandGrainList grains;
        shell::ReadIntroMask(intro, &picture);
        shell::StartIntro(intro);
        shell::testing::NullScreen screen;
        rt::RecordingSound sound;
        int32_t most = 0;
        for (int32_t frame = 0; frame < 2000 && !(frame > 0 && intro.IntroFade == shell::kVeilClosed);
             ++frame) {
            shell::StepIntroVeil(intro, sound);
            shell::MoveSandGrains(intro, grains);
            shell::DrawIntro(screen, intro, grains, {1024, 768, 1.0f});
            most = std::max(most, intro.SettledCount);
        }
        EXPECT_EQ(intro.IntroFade, shell::kVeilClosed) << "the intro ends by itself";
        EXPECT_GT(most, intro.MaskCellCount * 8 / 10) << most << " of " << intro.MaskCellCount;
    }
}

// The save reader takes no picture size beyond this; the largest picture shipped must stay within it.
TEST(InstallationPictures, NoPictureIsLargerThanTheLargestAPictureCanBe) {
    int32_t largest = 0;
    for (const ExpectedPicture& e : ExpectedPictures()) {
        rt::Image img = Load(e.path);
        EXPECT_LE(img.width, play::kLargestPictureSide) << e.path;
        EXPECT_LE(img.height, play::kLargestPictureSide) << e.path;
        largest = std::max({largest, img.width, img.height});
    }
    EXPECT_EQ(largest, play::kLargestPictureSide) << "the bound is the largest shipped picture";
}

}  // namespace
}  // namespace pictures_test
