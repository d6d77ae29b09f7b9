#include "game/assets/graphics_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/assets/end_program.h"
#include "game/assets/globe_slices.h"
#include "game/testing/startup_support.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/numbers.h"

namespace {

using startup_test::ProgramFolder;
using startup_test::RecordingGame;

std::string Num(int32_t n) {
    return std::to_string(n);
}

bool SamePicture(const rt::Image& a, const rt::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// What the catalogue does, in order: "N FILE" for a load, "create N" for a made picture, "bar P" for a
// loading screen (at 1024 x 768, where P is read back from the bar's position).
std::vector<std::string> Steps(const rt::RecordingScreen& screen) {
    std::vector<std::string> steps;
    int32_t percent = 100;
    for (const rt::ScreenCall& c : screen.Calls()) {
        if (c.op == "LoadPicture") steps.push_back(Num(c.args[0]) + " " + c.text);
        if (c.op == "CreatePicture") steps.push_back("create " + Num(c.args[0]));
        if (c.op == "DrawSprite3D" && c.args[0] == 7002 && c.args[3] == 255) percent = 100;
        if (c.op == "DrawSprite3D" && c.args[0] == 7014) percent = (c.args[1] - 262) / 5;
        if (c.op == "Flip") steps.push_back("bar " + Num(percent));
    }
    return steps;
}

// The catalogue as the game's picture list gives it.
std::vector<std::string> CatalogueSteps() {
    std::vector<std::string> e;
    auto load = [&](int32_t n, const std::string& file) { e.push_back(Num(n) + " " + file); };
    auto bar = [&](int32_t p) { e.push_back("bar " + Num(p)); };
    load(7771, "BMP\\Zeichensatz1024-.bmp");
    load(7773, "BMP\\Gruppe.bmp");
    bar(5);
    for (int32_t n : {18, 19, 20, 21}) load(n, "BMP\\Explosion_" + Num(n - 19) + ".bmp");
    load(22, "BMP\\Rauch2.bmp");
    load(24, "BMP\\Rauch.bmp");
    for (int32_t n : {31, 32, 33}) load(n, "BMP\\Sandsturm.bmp");
    e.push_back("create 50");
    e.push_back("create 51");
    const char* weapons[] = {"MG", "Kugel", "Laser", "Rakete", "Plasma", "Ionen"};
    for (int32_t w = 2; w <= 6; ++w) load(710 + w, "BMP\\M\\M_" + std::string(weapons[w - 1]) + ".bmp");
    load(722, "BMP\\E\\MG-Speeder.bmp");
    load(723, "BMP\\E\\Raketen-Quad.bmp");
    load(724, "BMP\\E\\Kugel-Panzer.bmp");
    load(725, "BMP\\E\\MG-Roboter.bmp");
    load(726, "BMP\\E\\Plasma-Gleiter.bmp");
    load(730, "BMP\\ICON\\Stern.bmp");
    load(731, "BMP\\O\\Arzt.bmp");
    load(732, "BMP\\O\\Solarzelle.bmp");
    load(733, "BMP\\E\\Sammler.bmp");
    load(734, "BMP\\O\\Verbrennungsanlage.bmp");

    bar(10);
    load(900, "BMP\\O\\leer.bmp");
    for (int32_t m = 0; m <= 15; ++m) load(1000 + m, "BMP\\O\\" + Num(m) + ".bmp");
    const std::pair<int32_t, const char*> buildings[] = {{1052, "Kugel-Wachturm"},
                                                         {1054, "Raketen-Wachturm"},
                                                         {1056, "Ionen-Wachturm"},
                                                         {1100, "Solarzelle"},
                                                         {1102, "Verb_Solarzelle"},
                                                         {1200, "kleine-Fabrik"},
                                                         {1210, "Kaserne"},
                                                         {1220, "Speeder-Fabrik"},
                                                         {1230, "Quad-Fabrik"},
                                                         {1240, "Panzer-Fabrik"},
                                                         {1250, "Roboter-Fabrik"},
                                                         {1260, "Gleiter-Fabrik"},
                                                         {1300, "Verbrennungsanlage"},
                                                         {1400, "Forschungslabor"},
                                                         {1410, "Radarzentrale"},
                                                         {1412, "Radarzentrale("},
                                                         {1420, "Arzt"}};
    for (const auto& [n, name] : buildings) load(n, "BMP\\O\\" + std::string(name) + ".bmp");
    load(1422, "BMP\\ICON\\Herz.bmp");
    load(1500, "BMP\\ICON\\Ziel-.bmp");
    load(1501, "BMP\\ICON\\Feind.bmp");
    load(1502, "BMP\\ICON\\Ziel.bmp");
    load(1503, "BMP\\ICON\\Sammelpunkt.bmp");
    const std::tuple<int32_t, const char*, const char*> units[] = {
        {2001, "Bagger", "Bagger"},           {2002, "Sammler", "Sammler"},
        {2101, "Infanterie", "Trup"},         {2102, "Panzerfaust", "Trup"},
        {2103, "Lasertrup", "Trup"},          {2107, "Pionier", "Trup"},
        {2201, "MG-Speeder", "Speeder"},      {2203, "Laser-Speeder", "Speeder"},
        {2206, "Ionen-Speeder", "Speeder"},   {2302, "Kugel-Quad", "Quad"},
        {2304, "Raketen-Quad", "Quad"},       {2305, "Plasma-Quad", "Quad"},
        {2402, "Kugel-Panzer", "Panzer"},     {2403, "Laser-Panzer", "Panzer"},
        {2404, "Raketen-Panzer", "Panzer"},   {2501, "MG-Roboter", "Roboter"},
        {2505, "Plasma-Roboter", "Roboter"},  {2506, "Ionen-Roboter", "Roboter"},
        {2604, "Raketen-Gleiter", "Gleiter"}, {2605, "Plasma-Gleiter", "Gleiter"},
        {2606, "Ionen-Gleiter", "Gleiter"}};
    for (const auto& [n, picture, track] : units) {
        load(n, "BMP\\E\\" + std::string(picture) + ".bmp");
        load(n + 50, "BMP\\E\\" + std::string(track) + " =.bmp");
    }
    for (int32_t w = 1; w <= 6; ++w) load(3000 + w, "BMP\\M\\M_" + std::string(weapons[w - 1]) + ".bmp");
    load(3007, "BMP\\M\\M_Sammler.bmp");
    load(3011, "BMP\\M\\M_Bagger.bmp");
    load(3012, "BMP\\M\\M_Sammler.bmp");
    for (int32_t w = 1; w <= 6; ++w) load(3100 + w, "BMP\\M\\S_" + std::string(weapons[w - 1]) + ".bmp");
    for (int32_t m = 0; m <= 15; ++m) load(3900 + m, "BMP\\B\\Dunkelheit_" + Num(m) + ".bmp");
    for (int32_t m = 0; m <= 15; ++m) load(3950 + m, "BMP\\B\\Nebel_" + Num(m) + ".bmp");

    const char* sets[] = {"Erde-Sand",  "Erde-Wueste", "Erde-Stein",  "Sand-Wueste",
                          "Sand-Stein", "Sand-Spice",  "Wueste-Stein"};
    for (int32_t s = 100; s <= 700; s += 100) {
        bar(s / 20 + 10);
        for (int32_t n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34})
            load(4000 + s + n,
                 "BMP\\B\\" + std::string(sets[s / 100 - 1]) + "-" + (n < 10 ? "0" : "") + Num(n) + ".bmp");
    }
    load(4901, "BMP\\B\\DEKO_Baum_1.bmp");
    load(4913, "BMP\\B\\DEKO_Kaktus_3.bmp");
    load(4914, "BMP\\B\\DEKO_Kaktus_4.bmp");
    load(4921, "BMP\\B\\DEKO_Skelett.bmp");
    bar(45);

    load(800, "BMP\\Oberflaeche0.bmp");
    load(801, "BMP\\Oberflaeche1.bmp");
    load(9020, "BMP\\Kegel3.jpg");
    load(9021, "BMP\\Licht.jpg");
    load(9000, "BMP\\ICON\\Maus.bmp");
    load(9001, "BMP\\ICON\\Maus_Menue.bmp");
    load(9005, "BMP\\ICON\\Maus_P.bmp");
    load(9006, "BMP\\ICON\\Maus_F.bmp");
    load(9007, "BMP\\ICON\\Maus_F2.bmp");
    load(9008, "BMP\\ICON\\Maus_F3.bmp");
    const char* swatches[] = {"FF0000", "FFFF00", "00FF00", "000000", "0000FF", "404040", "00FFFF"};
    for (int32_t i = 0; i < 7; ++i) load(9009 + i, "BMP\\ICON\\" + std::string(swatches[i]) + ".bmp");
    bar(50);
    for (int32_t o = 0; o <= 4; ++o) load(9090 + o, "BMP\\ICON\\Maus_Team" + Num(o) + ".bmp");
    for (int32_t p = 1; p <= 4; ++p) load(9100 + p, "BMP\\ICON\\Team" + Num(p) + ".bmp");
    for (int32_t s : {24, 48, 62, 86}) load(9200 + s, "BMP\\ICON\\" + Num(s) + ".bmp");
    const char* panel[] = {"-", "+", "%", "Spice", "V", "H"};
    for (int32_t i = 0; i < 6; ++i) load(9300 + i, "BMP\\ICON\\" + std::string(panel[i]) + ".bmp");
    for (int32_t s = 0; s <= 3; ++s) load(9500 + s, "BMP\\ICON\\auto_" + Num(s) + ".bmp");
    load(9504, "BMP\\ICON\\Verkauf.bmp");
    load(9506, "BMP\\ICON\\ZOOM_-.bmp");
    load(9507, "BMP\\ICON\\ZOOM_+.bmp");

    load(7001, "BMP\\Sonne.jpg");
    bar(55);
    load(3999, "BMP\\text9.jpg");
    for (int32_t c = 0; c <= 36; ++c) {
        bar(55 + c / 2);
        for (int32_t r = 0; r <= 18; ++r) e.push_back("create " + Num(5000 + 100 * r + c));
    }
    load(4999, "BMP\\Licht.jpg");
    return e;
}

// One copy of the built data folder for the whole suite; tests that take a file away put it back.
class GraphicsCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { data_ = std::make_unique<ProgramFolder>(true); }
    static void TearDownTestSuite() { data_.reset(); }
    void SetUp() override { rt::harness::SetForTests({}); }

    static ProgramFolder& Data() { return *data_; }

  private:
    static std::unique_ptr<ProgramFolder> data_;
};
std::unique_ptr<ProgramFolder> GraphicsCatalogue::data_;

TEST_F(GraphicsCatalogue, LoadsTheCatalogueInOrderBehindTheLoadingBar) {
    RecordingGame g;
    game::LoadAllGraphics(g.Game);
    EXPECT_EQ(Steps(g.Screen), CatalogueSteps());
    // Every picture of the catalogue is there, with its 3D sprite unless it is a plain picture.
    for (const rt::ScreenCall& c : g.Screen.CallsNamed("LoadPicture")) {
        const int32_t n = c.args[0];
        EXPECT_NE(g.Screen.PictureImage(n), nullptr) << c.ToString();
        EXPECT_EQ(g.Screen.SpriteState(n) != nullptr, n != 7771 && n != 7773 && n != 3999) << n;
    }
}

TEST_F(GraphicsCatalogue, MadePicturesAndTheLightSpotsKey) {
    RecordingGame g;
    game::LoadAllGraphics(g.Game);
    ASSERT_NE(g.Screen.PictureImage(50), nullptr);
    EXPECT_EQ(g.Screen.PictureImage(50)->pixels, std::vector<uint32_t>{rt::Argb(255, 128, 0)});
    EXPECT_EQ(g.Screen.PictureImage(51)->pixels, std::vector<uint32_t>{rt::Argb(255, 0, 0)});
    const std::vector<rt::ScreenCall> keys = g.Screen.CallsNamed("SetPictureKey");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].ToString(), "SetPictureKey 4999 1 2 3");
    // The light spot and everything before it were loaded with black as the key.
    const std::vector<rt::ScreenCall> colours = g.Screen.CallsNamed("SetTransparentColour");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].ToString(), "SetTransparentColour 0 0 0");
    EXPECT_EQ(g.Screen.CallsNamed("SetFiltering").size(), 2u);
    EXPECT_TRUE(g.Screen.Filtering());
}

TEST_F(GraphicsCatalogue, WorldKnowsTheSizeOfEveryPicture) {
    RecordingGame g;
    game::LoadAllGraphics(g.Game);
    const play::PictureSizeTable& sizes = g.Game.World->PictureSizes;
    const std::pair<int32_t, play::PictureSize> known[] = {
        {800, {768, 32}},   {801, {256, 768}}, {7771, {1152, 16}}, {4101, {64, 64}},
        {9005, {1, 1}},     {9006, {40, 40}},  {5603, {24, 32}},   {6836, {24, 1}},
        {3999, {864, 432}}, {50, {1, 1}},      {23, {0, 0}},       {9505, {0, 0}}};
    for (const auto& [n, size] : known) {
        EXPECT_EQ(sizes.Get(n).Width, size.Width) << n;
        EXPECT_EQ(sizes.Get(n).Height, size.Height) << n;
    }
    for (int32_t n : {1052, 1100, 1200, 1220, 1410, 2001, 2101, 2604})
        EXPECT_EQ(sizes.Get(n).Width, g.Screen.PictureWidth(n)) << n;
    // A building's footprint is its picture size in 64-pixel cells.
    EXPECT_EQ(sizes.Get(1200).Width % 64, 0);
}

struct ScreenSizeCase {
    int32_t auf;
    const char* glyphStrip;
    int32_t tileSide;  // R(32 ZoomScale) + 1
};

void PrintTo(const ScreenSizeCase& c, std::ostream* out) {
    *out << "Auf " << c.auf;
}

class GraphicsAtEveryScreenSize : public GraphicsCatalogue,
                                  public ::testing::WithParamInterface<ScreenSizeCase> {};

TEST_P(GraphicsAtEveryScreenSize, GlyphStripFirstSizesAndGlobeSlices) {
    const ScreenSizeCase& c = GetParam();
    RecordingGame g(c.auf);
    game::LoadAllGraphics(g.Game);
    EXPECT_EQ(g.Screen.CallsNamed("LoadPicture").at(0).text, c.glyphStrip);
    ASSERT_NE(g.Screen.PictureImage(7771), nullptr);

    auto side = [&](int32_t n) { return g.Screen.SpriteState(n) ? g.Screen.SpriteState(n)->width : -1; };
    EXPECT_EQ(side(4101), c.tileSide);  // terrain tiles overlap by a pixel
    EXPECT_EQ(side(4921), c.tileSide);  // the skeleton lies outside 4900 to 4920
    EXPECT_EQ(side(3900), c.tileSide - 1);
    EXPECT_EQ(side(3965), c.tileSide - 1);
    EXPECT_EQ(side(4913), c.tileSide - 1);
    EXPECT_EQ(side(9224), 8);
    EXPECT_EQ(side(2001), g.Screen.PictureWidth(2001));  // outside the sized ranges

    // Slice 5603 (row 6, column 3) is the texture's 24 x 32 rectangle at (72, 120), whatever the screen.
    const rt::Image& texture = *g.Screen.PictureImage(3999);
    const rt::Image* slice = g.Screen.PictureImage(5603);
    ASSERT_NE(slice, nullptr);
    ASSERT_EQ(slice->width, 24);
    ASSERT_EQ(slice->height, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 24; ++x)
            ASSERT_EQ(slice->At(x, y), texture.At(72 + x, 120 + y)) << x << "," << y;
    for (int32_t r = 0; r < game::kGlobeRows; ++r)
        for (int32_t col = 0; col < game::kGlobeColumns; ++col) {
            const int32_t n = game::GlobeSliceNumber(r, col);
            ASSERT_NE(g.Screen.SpriteState(n), nullptr) << n;
            EXPECT_TRUE(SamePicture(*g.Screen.PictureImage(n), game::CutGlobeSlice(texture, r, col))) << n;
        }
}

INSTANTIATE_TEST_SUITE_P(, GraphicsAtEveryScreenSize,
                         ::testing::Values(ScreenSizeCase{1, "BMP\\Zeichensatz640-.bmp", 21},
                                           ScreenSizeCase{2, "BMP\\Zeichensatz800-.bmp", 26},
                                           ScreenSizeCase{3, "BMP\\Zeichensatz1024-.bmp", 33},
                                           ScreenSizeCase{4, "BMP\\Zeichensatz1152-.bmp", 37},
                                           ScreenSizeCase{5, "BMP\\Zeichensatz1280-.bmp", 41}),
                         [](const auto& info) { return "Auf" + std::to_string(info.param.auf); });

TEST_F(GraphicsCatalogue, LastSliceStaysInTheDataFolderAndItsFileIsNotNeeded) {
    {
        RecordingGame g;
        game::LoadAllGraphics(g.Game);
        const std::optional<std::string> file = rt::ReadWholeFile("BMP\\BMP.bmp");
        ASSERT_TRUE(file);
        const auto* bytes = reinterpret_cast<const uint8_t*>(file->data());
        const std::optional<rt::Image> last = rt::DecodeBmp({bytes, file->size()});
        ASSERT_TRUE(last);
        EXPECT_TRUE(SamePicture(*last, *g.Screen.PictureImage(game::GlobeSliceNumber(18, 36))));
    }
    // A data folder where the file cannot be written loads all the same.
    Data().Remove("BMP/BMP.bmp");
    std::filesystem::create_directory(Data() / "BMP/BMP.bmp");
    RecordingGame g;
    game::LoadAllGraphics(g.Game);
    EXPECT_NE(g.Screen.PictureImage(game::GlobeSliceNumber(18, 36)), nullptr);
    EXPECT_NE(g.Screen.PictureImage(4999), nullptr);
    std::filesystem::remove(Data() / "BMP/BMP.bmp");
}

TEST_F(GraphicsCatalogue, UntestedPicturesMayBeMissing) {
    const char* untested[] = {"BMP/Zeichensatz1024-.bmp", "BMP/Gruppe.bmp", "BMP/Kegel3.jpg",
                              "BMP/Licht.jpg"};
    for (const char* file : untested)
        std::filesystem::rename(Data() / file, Data() / (std::string(file) + "~"));
    RecordingGame g;
    game::LoadAllGraphics(g.Game);
    for (const char* file : untested)
        std::filesystem::rename(Data() / (std::string(file) + "~"), Data() / file);
    for (int32_t n : {7771, 7773, 9020, 9021, 4999}) EXPECT_EQ(g.Screen.PictureImage(n), nullptr) << n;
    EXPECT_NE(g.Screen.PictureImage(game::GlobeSliceNumber(18, 36)), nullptr);
}

TEST_F(GraphicsCatalogue, MissingBitmapEndsTheProgramNamingIt) {
    startup_test::TraceInto(Data());
    std::filesystem::remove(Data() / "trace.txt");
    std::filesystem::rename(Data() / "BMP/O/Radarzentrale(.bmp", Data() / "gone.bmp");
    EXPECT_EXIT(
        {
            RecordingGame g;
            game::LoadAllGraphics(g.Game);
        },
        ::testing::ExitedWithCode(game::kExitFailed), "");
    std::filesystem::rename(Data() / "gone.bmp", Data() / "BMP/O/Radarzentrale(.bmp");
    EXPECT_EQ(
        startup_test::TraceLines(Data()),
        (std::vector<std::string>{
            "msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei \"BMP\\O\\Radarzentrale(.bmp\" konnte nicht geladen "
            "werden!",
            "exit\t1"}));
}

TEST_F(GraphicsCatalogue, ShadowsOfTheHour) {
    RecordingGame g(2);
    g.Game.World->Hour = 12;
    game::LoadShadowsForHour(g.Game);
    std::vector<std::string> loads;
    for (const rt::ScreenCall& c : g.Screen.CallsNamed("LoadPicture"))
        loads.push_back(Num(c.args[0]) + " " + c.text);
    const std::string s = "BMP\\O\\Schatten\\";
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "1301 " + s + "Verbrennungsanlage_12.bmp", "1101 " + s + "Solarzelle_12.bmp",
                         "1103 " + s + "Verb_Solarzelle_12.bmp", "1053 " + s + "Solarzelle_12.bmp",
                         "1055 " + s + "Solarzelle_12.bmp", "1057 " + s + "Solarzelle_12.bmp",
                         "1201 " + s + "kleine-Fabrik_12.bmp", "1211 " + s + "Kaserne_12.bmp",
                         "1221 " + s + "Speeder-Fabrik_12.bmp", "1231 " + s + "Quad-Fabrik_12.bmp",
                         "1241 " + s + "Panzer-Fabrik_12.bmp", "1251 " + s + "Roboter-Fabrik_12.bmp",
                         "1261 " + s + "Gleiter-Fabrik_12.bmp", "1401 " + s + "Forschungslabor_12.bmp",
                         "1411 " + s + "Radarzentrale_12.bmp", "1421 " + s + "Arzt_12.bmp",
                         "4963 " + s + "DEKO_Kaktus_3_12.bmp", "4964 " + s + "DEKO_Kaktus_4_12.bmp",
                         "4951 " + s + "DEKO_Baum_1_12.bmp"}));
    // Every shadow is drawn square from half its picture's width, at the zoom in force; all are sized
    // after all are loaded.
    const std::vector<rt::ScreenCall> calls = g.Screen.Calls();
    size_t lastLoad = 0, firstSize = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "LoadPicture") lastLoad = i;
        if (calls[i].op == "SetSprite3DSize") firstSize = std::min(firstSize, i);
    }
    EXPECT_LT(lastLoad, firstSize);
    for (int32_t n : {1301, 1211, 1053, 4951}) {
        const int32_t width = g.Screen.PictureWidth(n);
        ASSERT_GT(width, 0);
        const int32_t side = rt::Round(rt::Half(width) * 0.78125);
        EXPECT_EQ(g.Screen.SpriteState(n)->width, side) << n;
        EXPECT_EQ(g.Screen.SpriteState(n)->height, side) << n;
        EXPECT_EQ(g.Game.World->PictureSizes.Get(n).Width, width) << n;
    }
    EXPECT_TRUE(SamePicture(*g.Screen.PictureImage(1053), *g.Screen.PictureImage(1101)));
}

}  // namespace
