// The built installer on a real X server: real clicks and keys lead through its pages, its side picture
// shows, and its message boxes, shown for real, are traced and answered by the German buttons' keys.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "installer/app/side_picture.h"
#include "runtime/core/tests/temp_folder.h"
#include "tests/installer/small_installer.h"
#include "tests/x11/x_server.h"

namespace {

using namespace x11_e2e;
using installer_e2e::Boxes;
using Lines = std::vector<std::string>;

// Gadgets of the window, and the part of the page text that tells the pages apart.
constexpr Area kSidePicture{10, 10, 128, 256};
constexpr Area kNext{400, 250, 90, 20};
constexpr Area kConfirm{170, 205, 20, 20};
constexpr Area kFolderField{170, 200, 190, 20};
constexpr Area kPageText{170, 40, 300, 60};

// The side picture as the installer paints it.
rt::Image SidePicture() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
    QImage picture(kSidePicture.w, kSidePicture.h, QImage::Format_ARGB32);
    installer::DrawSidePicture(picture);
    rt::Image out(picture.width(), picture.height());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.At(x, y) = picture.pixel(x, y) | 0xFF000000u;
    return out;
}

class InstallerX11Test : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(x.Running()) << "Xvfb did not start (scripts/deps.sh installs it)"; }
    std::string Trace() const { return dir / "trace.txt"; }
    Lines Traced() const { return {"ZORVAK_TRACE=" + Trace()}; }
    // An area of the window on the screen.
    Area On(Area gadget) const { return {window.x + gadget.x, window.y + gadget.y, gadget.w, gadget.h}; }
    // A real click on a gadget, and whether the watched area of the window then changed.
    bool Click(Area gadget, Area watch) const {
        const rt::Image before = x.Screenshot();
        const Area at = On(gadget);
        return x.ClickOfNoLength(at.x + at.w / 2, at.y + at.h / 2) && x.ChangedArea(before, On(watch));
    }
    // A shown box, once the trace has its `count`-th line `line`, answered by a key.
    void Answer(const std::string& title, const std::string& line, size_t count,
                const std::string& key) const {
        ASSERT_TRUE(Eventually([&] {
            const Lines trace = TraceLines(Trace());
            return static_cast<size_t>(std::count(trace.begin(), trace.end(), line)) == count;
        })) << line;
        const std::optional<std::string> box = x.WaitWindow(title);
        ASSERT_TRUE(box) << title << " was not shown";
        ASSERT_TRUE(x.Focus(*box));
        ASSERT_TRUE(x.Keys({key}));
    }

    XServer x;
    rt::testing::TempFolder dir;
    Area window;
};

TEST_F(InstallerX11Test, RealClicksAndKeysLeadThroughThePages) {
    const std::string target = dir.MakeFolder("ziel");
    Program installer(x, installer_e2e::SmallInstaller(dir, false), [&] {
        Lines env = Traced();
        env.insert(env.end(), {"ZORVAK_HEADLESS=1", "ZORVAK_X11=1"});
        return env;
    }());
    const std::optional<std::string> id = x.WaitWindow("ZORVAK - Installation");
    ASSERT_TRUE(id);
    const std::optional<Area> placed = x.Geometry(*id);
    ASSERT_TRUE(placed);
    window = *placed;
    EXPECT_EQ(window.x, 1024 / 2 - 250);
    EXPECT_EQ(window.y, 768 / 2 - 150);
    const rt::Image side = SidePicture();
    EXPECT_TRUE(Eventually([&] { return Crop(x.Screenshot(), On(kSidePicture)).pixels == side.pixels; }))
        << "the side picture was not shown";

    ASSERT_TRUE(Click(kNext, kPageText)) << "page 2";
    ASSERT_TRUE(Click(kConfirm, kNext)) << "the tick enables Weiter";
    ASSERT_TRUE(Click(kNext, kPageText)) << "page 3";
    const rt::Image before = x.Screenshot();
    const Area field = On(kFolderField);
    ASSERT_TRUE(x.ClickOfNoLength(field.x + field.w / 2, field.y + field.h / 2));
    ASSERT_TRUE(x.Focus(*id));
    ASSERT_TRUE(x.Keys({"ctrl+a"}));
    ASSERT_TRUE(x.Type(target));
    ASSERT_TRUE(x.ChangedArea(before, field));
    ASSERT_TRUE(Click(kNext, kPageText)) << "page 4";
    ASSERT_TRUE(Click(kNext, kPageText)) << "the installation";
    ASSERT_TRUE(x.ClickOfNoLength(On(kNext).x + kNext.w / 2, On(kNext).y + kNext.h / 2)) << "Fertig";
    EXPECT_EQ(installer.Wait(), 0);
    EXPECT_EQ(TraceLines(Trace()), (Lines{"start\t" + target + "/ZORVAK/Launch\t", "exit\t0"}));
    EXPECT_EQ(dir.Read("ziel/ZORVAK/DATEN/Installationsort.ini"), target + "/ZORVAK/\r\n");
}

// Shown for real (not headless), a box is traced before the user answers it; "Ja" and "Nein" answer to their
// letters.
TEST_F(InstallerX11Test, ShownBoxesAreTracedAndAnsweredByTheirGermanKeys) {
    const std::string target = dir.MakeFolder("ziel");
    dir.Write("input.txt", installer_e2e::ToFolderPage() + "text 203 " + dir.Path() +
                               "fehlt\nclick 102\ntext 203 " + target +
                               "\nclick 102\nclick 102\nclose\nclose\n");
    Lines env = Traced();
    env.push_back("ZORVAK_INPUT=" + (dir / "input.txt"));
    Program installer(x, installer_e2e::SmallInstaller(dir, false), env);
    const std::string missing =
        "msgbox\tFEHLER\tDer angegebene Ordner exestiert nicht, bitte anderen Ort w\xC3\xA4hlen!";
    const std::string question =
        "msgbox\tACHTUNG\tWenn sie jetzt abbrechen, ist die Installation nicht\\nabgeschlossen und sie "
        "k\xC3\xB6nnne ZORVAK nicht starten!\\n\\nWirklich abbrechen ?";
    ASSERT_NO_FATAL_FAILURE(Answer("FEHLER", missing, 1, "Return"));
    ASSERT_NO_FATAL_FAILURE(Answer("ACHTUNG", question, 1, "n"));  // the copy goes on
    ASSERT_NO_FATAL_FAILURE(Answer("ACHTUNG", question, 2, "j"));  // the installer ends
    EXPECT_EQ(installer.Wait(), 0);
    const Lines trace = TraceLines(Trace());
    EXPECT_EQ(Boxes(trace), (Lines{missing, question, question}));
    EXPECT_EQ(trace.empty() ? "" : trace.back(), "exit\t0");
}

}  // namespace
