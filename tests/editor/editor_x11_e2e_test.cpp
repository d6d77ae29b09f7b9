// The built editor with real X11 windows on a private X server: real pointer and key events, the map view
// and the controls checked on screenshots, and boxes and dialogs shown for real. The window lies at the
// screen's top-left corner (there is no window manager), its area below the menu bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tests/startup/installed_game.h"
#include "tests/x11/x_server.h"

namespace {

using startup_e2e::InstalledGame;
using namespace x11_e2e;

constexpr const char* kTitle = "Missionseditor - ZORVAK";
// The map view's place in the area below the menu bar, and a length of its grid lines that no other white
// line on the screen reaches.
constexpr int kViewX = 380, kViewY = 22, kGridRun = 500;
constexpr uint32_t kWhite = rt::Argb(255, 255, 255);

bool WhiteRun(const rt::Image& shot, int x, int fromY) {
    for (int y = fromY; y < fromY + kGridRun; ++y)
        if (y >= shot.height || shot.At(x, y) != kWhite) return false;
    return true;
}

// The screen row of the view's top, found by the grid line along its left edge (tab "Bodenart", unscrolled).
std::optional<int> ViewTop(const rt::Image& shot) {
    for (int y = 0; y < 100 && shot.width > kViewX; ++y)
        if (WhiteRun(shot, kViewX, y)) return y;
    return std::nullopt;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};
Mean MeanOf(const std::vector<uint32_t>& pixels) {
    Mean m;
    for (uint32_t p : pixels) m.r += rt::RedOf(p), m.g += rt::GreenOf(p), m.b += rt::BlueOf(p);
    const double n = static_cast<double>(std::max<size_t>(1, pixels.size()));
    return {m.r / n, m.g / n, m.b / n};
}
double Distance(const Mean& a, const Mean& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class EditorOnX : public ::testing::Test {
  protected:
    // As a user runs it (real boxes and dialogs), or with the headless hooks on real windows.
    void Start(bool asAUser) {
        ASSERT_TRUE(x.Running()) << "Xvfb did not start (scripts/deps.sh installs it)";
        std::vector<std::string> env = {"ZORVAK_TRACE=" + game.Folder() + "trace.txt"};
        if (!asAUser) env.insert(env.end(), {"ZORVAK_HEADLESS=1", "ZORVAK_X11=1"});
        editor_ = std::make_unique<Program>(x, game.Daten("Editor"), env, game.Folder() + "output.txt");
        const std::optional<std::string> window = x.WaitWindow(kTitle);
        ASSERT_TRUE(window) << "no editor window";
        const std::optional<Area> place = x.Geometry(*window);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->x, 0);
        EXPECT_EQ(place->y, 0);
        EXPECT_EQ(place->w, 1000);
        EXPECT_EQ(place->h, 640);
        std::optional<rt::Image> shot =
            x.WaitForScreen([](const rt::Image& s) { return ViewTop(s).has_value(); });
        ASSERT_TRUE(shot) << "the map view was not drawn";
        areaY_ = *ViewTop(*shot) - kViewY;
        first = *shot;
    }

    // Screen points of the area below the menu bar and of the map view.
    int AreaY(int y) const { return areaY_ + y; }
    int ViewY(int y) const { return areaY_ + kViewY + y; }
    static int ViewX(int x) { return kViewX + x; }

    // A part of the area or of the view on the screen, and its pixels on a screenshot.
    Area InArea(int x, int y, int w, int h) const { return {x, AreaY(y), w, h}; }
    Area InView(int x, int y, int w, int h) const { return {ViewX(x), ViewY(y), w, h}; }
    std::vector<uint32_t> AreaPart(const rt::Image& shot, int x, int y, int w, int h) const {
        return Crop(shot, InArea(x, y, w, h)).pixels;
    }
    std::vector<uint32_t> ViewPart(const rt::Image& shot, int x, int y, int w, int h) const {
        return Crop(shot, InView(x, y, w, h)).pixels;
    }

    // The pointer off the view twice: the view's preview follows the pointer one message late.
    void PointerAway() {
        EXPECT_TRUE(x.MoveTo(200, AreaY(240)));
        EXPECT_TRUE(x.MoveTo(210, AreaY(250)));
    }

    rt::Image ScreenWhen(const std::function<bool(const rt::Image&)>& test, const char* what) {
        std::optional<rt::Image> shot = x.WaitForScreen(test);
        EXPECT_TRUE(shot) << what;
        return shot ? *shot : rt::Image();
    }

    // Opens "Datei" by the pointer and takes an item by the keys.
    void Menu(const std::vector<std::string>& keys) {
        const rt::Image before = x.Screenshot();
        EXPECT_TRUE(x.Click(25, 8));
        EXPECT_TRUE(x.ChangedArea(before, {0, 22, 150, 30})) << "the menu did not open";
        EXPECT_TRUE(x.Keys(keys));
    }
    void Quit() {
        Menu({"Up", "Return"});  // "Beenden", the last item
        EXPECT_EQ(editor_->Wait(), 0);
    }
    // Types into the window of that title (a box or a dialog), then Return.
    void TypeInto(const std::string& title, const std::string& text) {
        std::optional<std::string> window = x.WaitWindow(title);
        ASSERT_TRUE(window) << title;
        EXPECT_TRUE(x.Focus(*window));
        if (!text.empty()) {
            EXPECT_TRUE(x.Type(text));
        }
        EXPECT_TRUE(x.Keys({"Return"}));
        EXPECT_TRUE(x.WaitWindowGone(title)) << title;
    }

    std::vector<std::string> Trace() const { return TraceLines(game.Folder() + "trace.txt"); }
    Mean PictureMean(const std::string& file) const {
        const std::string bytes = game.Read(file);
        std::optional<rt::Image> picture =
            rt::DecodeBmp({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_TRUE(picture) << file;
        return picture ? MeanOf(picture->pixels) : Mean{};
    }

    XServer x{1280, 1024};
    InstalledGame game;
    rt::Image first;  // the window as it first showed its map view

  private:
    // Ended before the installation copy and the server go.
    std::unique_ptr<Program> editor_;
    int areaY_ = 0;
};

// Inside a vertex tile, clear of the grid lines and of the numbers along the view's edges.
constexpr int kInner = 21, kInnerSize = 8;

TEST_F(EditorOnX, ThePointerPaintsScrollsAndPlaces) {
    Start(false);
    // Erde, the ground option selected at start, on vertex (2, 2) by a click.
    const auto painted = [&](const rt::Image& s) {
        return ViewPart(s, 60 + kInner, 60 + kInner, kInnerSize, kInnerSize);
    };
    EXPECT_TRUE(x.Click(ViewX(75), ViewY(75)));
    PointerAway();
    // The preview drawn over the vertex before the click is half Erde, half Sand.
    const Mean erde = PictureMean("BMP/B/TEX_Erde.bmp"), sand = PictureMean("BMP/B/TEX_Sand.bmp");
    const auto erdeTile = [&](const rt::Image& s) {
        const Mean m = MeanOf(ViewPart(s, 62, 62, 26, 26));
        return 2 * Distance(m, erde) < Distance(m, sand);
    };
    rt::Image shot = ScreenWhen(erdeTile, "no Erde painted");
    const std::vector<uint32_t> tile = painted(shot);
    EXPECT_EQ(ViewPart(shot, 90, 60, 90, 90), ViewPart(first, 90, 60, 90, 90)) << "one vertex only";

    // Dragged 60 pixels up and left with the right button, vertex (2, 2) is drawn at the view's corner.
    EXPECT_TRUE(x.Drag(ViewX(300), ViewY(300), ViewX(240), ViewY(240), 3));
    PointerAway();
    shot = ScreenWhen(
        [&](const rt::Image& s) { return ViewPart(s, kInner, kInner, kInnerSize, kInnerSize) == tile; },
        "the view did not follow the drag");

    // On the tab "Einheiten/Gebäude" the grid joins the vertices' centres; a click places a start point on
    // cell (4, 4), drawn from the centre of vertex (3, 3), and lists it.
    EXPECT_TRUE(x.Click(120, AreaY(22)));
    PointerAway();
    shot = ScreenWhen(
        [&](const rt::Image& s) {
            return WhiteRun(s, ViewX(15), ViewY(60)) && !WhiteRun(s, ViewX(0), ViewY(60));
        },
        "the tab did not change");
    EXPECT_TRUE(x.Click(ViewX(60), ViewY(60)));
    PointerAway();
    const auto mark = [&](const rt::Image& s) { return ViewPart(s, 46, 46, 28, 28); };
    const auto list = [&](const rt::Image& s) { return AreaPart(s, 12, 166, 340, 30); };
    EXPECT_TRUE(
        ScreenWhen([&](const rt::Image& s) { return mark(s) != mark(shot) && list(s) != list(first); },
                   "nothing placed and listed")
            .width > 0);
    Quit();
}

TEST_F(EditorOnX, TheGameTypesExcludeEachOtherUnderThePointer) {
    Start(false);
    const auto skirmish = [&](const rt::Image& s) { return AreaPart(s, 30, 360, 16, 20); };
    const auto mission = [&](const rt::Image& s) { return AreaPart(s, 30, 380, 16, 20); };
    const auto briefing = [&](const rt::Image& s) { return AreaPart(s, 12, 445, 346, 160); };
    ASSERT_EQ(skirmish(first), mission(first)) << "neither selected at start";

    EXPECT_TRUE(x.Click(40, AreaY(370)));
    PointerAway();
    // The briefing greys when the editor has taken the click.
    const rt::Image one = ScreenWhen([&](const rt::Image& s) { return briefing(s) != briefing(first); },
                                     "the briefing was not greyed");
    EXPECT_NE(skirmish(one), skirmish(first)) << "\"Sofortkampf\" selected";

    EXPECT_TRUE(x.Click(40, AreaY(390)));
    PointerAway();
    const rt::Image other = ScreenWhen([&](const rt::Image& s) { return briefing(s) == briefing(first); },
                                       "the briefing was not enabled again");
    EXPECT_EQ(mission(other), skirmish(one)) << "\"Mission\" selected";
    EXPECT_EQ(skirmish(other), skirmish(first)) << "\"Sofortkampf\" no longer selected";
    Quit();
}

// Run as a user runs it: the report is a real box, traced when it is shown.
TEST_F(EditorOnX, TheReportIsARealBoxAndTraced) {
    Start(true);
    Menu({"Down", "Down", "Down", "Return"});  // "Speichern"
    ASSERT_TRUE(x.WaitWindow("Bericht"));
    EXPECT_TRUE(x.ChangedArea(first, {0, 0, 1000, 640})) << "the box is not on the screen";
    TypeInto("Bericht", "");  // OK
    Quit();
    const std::vector<std::string> trace = Trace();
    EXPECT_EQ(
        trace,
        (std::vector<std::string>{
            "msgbox\tBericht\tFEHLER 001 : Bitte w\xC3\xA4hlen sie ein Spieltyp aus "
            "(Sofortkampf/Mission)!\\nFEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).\\n",
            "exit\t0"}));
}

// The image as the build lays it out, without "Installationsort.ini": the real dialogs start in its map
// folders, so names typed there land where the game looks.
TEST_F(EditorOnX, TheRealDialogsStartInTheMapFoldersOfTheInstallation) {
    ASSERT_FALSE(game.Exists("Installationsort.ini"));
    Start(true);
    Menu({"Down", "Down", "Return"});  // "Öffen"
    TypeInto(
        "\xC3\x96"
        "ffnen ...",
        "Sofortkampf/Duenenpass.karte");
    ASSERT_FALSE(HasFailure()) << "the open dialog does not start in the map folder";
    EXPECT_TRUE(x.ChangedArea(first, InView(0, 0, 600, 580))) << "the map was not opened";
    Menu({"Down", "Down", "Down", "Return"});  // "Speichern"
    TypeInto("Speichern ...", "Neu");
    ASSERT_FALSE(HasFailure()) << "the save dialog does not start in the skirmish maps' folder";
    Quit();
    EXPECT_EQ(game.Read("KARTEN/Sofortkampf/Neu.karte"), game.Read("KARTEN/Sofortkampf/Duenenpass.karte"));
    EXPECT_FALSE(game.Exists("Neu.karte"));
    EXPECT_FALSE(game.Exists("Sofortkampf.karte"));
}

}  // namespace
