#include "editor/core/file_actions.h"

#include <gtest/gtest.h>

#include "editor/core/object_list.h"
#include "mapfile/map_file.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/image.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using editor::EditorMap;
using editor::SaveOutcome;

class FileActionsTest : public rt::testing::ProgramFolderTest {
  protected:
    // Puts the answer lines where the headless harness looks for them; dialogs and boxes are then
    // logged in trace.txt. Must run before the first call that opens a dialog.
    void Answers(std::string_view answers) {
        dir.Write("answers.txt", answers);
        rt::harness::Settings s;
        s.headless = true;
        s.traceFile = dir / "trace.txt";
        s.answersFile = dir / "answers.txt";
        rt::harness::SetForTests(s);
    }
    // The harness settings outlive a test, so they go back to the defaults here; otherwise the
    // next test would start with this one's files.
    void TearDown() override { rt::harness::SetForTests({}); }

    // Two start points on an all-Sand map of a chosen type: passes every check.
    static EditorMap Valid() {
        EditorMap map;
        map.Sofortkampf = true;
        editor::PlaceObject(map, 2, 2, {900, "Spieler-Startpunkt", "1", "0"});
        editor::PlaceObject(map, 9, 9, {900, "Spieler-Startpunkt", "2", "0"});
        return map;
    }
    // Without tables the list holds the start point alone, which is enough for the maps opened
    // here.
    editor::TypeList types = editor::BuildTypeList(std::nullopt, std::nullopt);
};

TEST_F(FileActionsTest, FaultsAreReportedInOneBoxAndNothingIsSaved) {
    Answers("path " + dir.Path() + "x.karte\n");
    EditorMap map;
    // Spice (5) on the left border gives 011. Spice at (5, 5) touching code 1 at (5, 6) gives 012.
    // The square at (20, 20) has the corners 3, 4, 2 and 2, one equal pair where two are needed,
    // and gives 013.
    editor::At(map.Terrain, 0, 7) = 5;
    editor::At(map.Terrain, 5, 5) = 5;
    editor::At(map.Terrain, 5, 6) = 1;
    editor::At(map.Terrain, 20, 20) = 3;
    editor::At(map.Terrain, 21, 20) = 4;
    // One player with an object but no start point gives both 002, as two players are needed, and
    // 003.
    editor::PlaceObject(map, 3, 3, {2101, "Infanterie", "1", ""});
    EXPECT_EQ(editor::SaveMap(map, "/inst/"), SaveOutcome::Reported);
    // The trace holds the box alone: the checks come before the save dialog, so the path answer
    // stays unused. Line ends within the text are logged as a backslash and an n.
    EXPECT_EQ(
        dir.Read("trace.txt"),
        "msgbox\tBericht\tFEHLER 001 : Bitte w\xC3\xA4hlen sie ein Spieltyp aus (Sofortkampf/Mission)!\\n"
        "FEHLER 002 : Es gibt zu wenig Spieler auf dieser Karte (min. 2).\\n"
        "FEHLER 003 : Mindestens ein Spieler hat kein Startpunkt!\\n"
        "FEHLER 011 : Es darf kein Spicegebiet direkt am Kartenrand liegen.\\n"
        "FEHLER 012 : Spice darf nur im Snad liegen.\\n"
        "FEHLER 013 : Es d\xC3\xBCrfen an keinem Punkt der Karte, drei verschiedene Bodentypen auf ein "
        "ander treffen.\\n\n");
    EXPECT_FALSE(rt::FileExists(dir / "x.karte"));
}

TEST_F(FileActionsTest, AValidMapIsSavedUnderTheChosenNameWithItsExtension) {
    Answers("path " + dir.Path() + "eins\npath " + dir.Path() + "zwei.KARTE\npath " + dir.Path() +
            "drei.karte\ncancel\n");
    EditorMap map = Valid();
    EXPECT_EQ(editor::SaveMap(map, "/inst/"), SaveOutcome::Written);
    // Either game type satisfies check 001.
    map.Sofortkampf = false;
    map.Mission = true;
    EXPECT_EQ(editor::SaveMap(map, "/inst/"), SaveOutcome::Written);
    EXPECT_EQ(editor::SaveMap(map, ""), SaveOutcome::Written);
    EXPECT_EQ(editor::SaveMap(map, ""), SaveOutcome::Cancelled);
    EXPECT_EQ(editor::SaveMap(map, ""), SaveOutcome::Cancelled);  // no answer left
    // The ending is added unless the name already has it in small letters: zwei.KARTE becomes
    // zwei.KARTE.karte, while drei.karte stays as it is.
    EXPECT_TRUE(rt::FileExists(dir / "eins.karte"));
    EXPECT_TRUE(rt::FileExists(dir / "zwei.KARTE.karte"));
    EXPECT_TRUE(rt::FileExists(dir / "drei.karte"));
    // Five calls open five dialogs, the two cancelled ones included.
    std::string dialogs;
    for (int i = 0; i < 5; ++i) dialogs += "dialog\tsave\tSpeichern ...\n";
    EXPECT_EQ(dir.Read("trace.txt"), dialogs);
    std::optional<mapfile::ReadResult> read = mapfile::ReadMap(dir / "eins.karte");
    ASSERT_TRUE(read && read->Complete);
    EXPECT_EQ(read->Map.Objects[1].Player, "2");
}

// A folder in the file's place refuses the file as a folder without write permission does.
TEST_F(FileActionsTest, AFileThatCannotBeWrittenIsAFailureToldInABox) {
    dir.MakeFolder("Ordner.karte");
    Answers("path " + dir.Path() + "missing/folder/x\nok\npath " + dir.Path() + "Ordner\nok\n");
    EXPECT_EQ(editor::SaveMap(Valid(), ""), SaveOutcome::Failed);
    EXPECT_EQ(editor::SaveMap(Valid(), ""), SaveOutcome::Failed);
    EXPECT_EQ(dir.Read("trace.txt"), "dialog\tsave\tSpeichern ...\nmsgbox\tFEHLER\tDatei \"" + dir.Path() +
                                         "missing/folder/x.karte\" konnte nicht gespeichert werden!\n"
                                         "dialog\tsave\tSpeichern ...\nmsgbox\tFEHLER\tDatei \"" +
                                         dir.Path() + "Ordner.karte\" konnte nicht gespeichert werden!\n");
    EXPECT_TRUE(rt::IsFolder(dir / "Ordner.karte"));
}

TEST_F(FileActionsTest, OpeningReadsTheChosenMapAndOtherwiseChangesNothing) {
    Answers("path " + dir.Path() + "DATEN/KARTEN/Sofortkampf/a.karte\ncancel\npath " + dir.Path() +
            "none.karte\npath " + dir.Path() + "DATEN/KARTEN/Sofortkampf/a.karte\n");
    EditorMap saved = Valid();
    saved.TaskText = "Hallo";
    ASSERT_TRUE(rt::MakeFolder(dir / "DATEN") && rt::MakeFolder(dir / "DATEN/KARTEN") &&
                rt::MakeFolder(dir / "DATEN/KARTEN/Sofortkampf"));
    EXPECT_EQ(editor::SaveMap(saved, dir.Path()), SaveOutcome::Written);

    EditorMap map;
    map.TaskText = "alt";
    EXPECT_FALSE(editor::OpenMap(map, "/inst/", types));  // cancelled
    EXPECT_FALSE(editor::OpenMap(map, "/inst/", types));  // no such file
    EXPECT_EQ(map.TaskText, "alt");
    EXPECT_TRUE(editor::OpenMap(map, "/inst/", types));
    EXPECT_EQ(map.TaskText, "Hallo");
    EXPECT_TRUE(map.Sofortkampf);
    EXPECT_EQ(map.Rows, saved.Rows);
    EXPECT_NE(dir.Read("trace.txt")
                  .find("dialog\topen\t\xC3\x96"
                        "ffnen ...\n"),
              std::string::npos);
    EXPECT_EQ(dir.Read("trace.txt").find("msgbox"), std::string::npos) << "nothing to open, nothing to tell";
}

// A file cut short, a file that is no map file and one too large for a map: each is told, and the map in the
// editor stays as it was instead of turning into what could be read.
TEST_F(FileActionsTest, AMapFileThatCannotBeReadWholeIsToldAndChangesNothing) {
    const std::string whole = mapfile::EncodeMap(mapfile::NewMap(60, 60)).value();
    const std::vector<std::pair<std::string, std::string>> files = {
        {"kurz.karte", whole.substr(0, whole.size() / 2)},
        {"bild.karte", "BM" + std::string(3000, '\0')},
        {"gross.karte", std::string(mapfile::kMaxFileBytes + 1, ' ')}};
    std::string answers, boxes;
    for (const auto& [name, bytes] : files) {
        dir.Write(name, bytes);
        answers += "path " + (dir / name) + "\nok\n";
        boxes +=
            "dialog\topen\t\xC3\x96"
            "ffnen ...\nmsgbox\tFEHLER\tDatei \"" +
            (dir / name) + "\" konnte nicht geladen werden!\n";
    }
    Answers(answers);
    EditorMap map = Valid();
    map.TaskText = "alt";
    for (size_t i = 0; i < files.size(); ++i) EXPECT_FALSE(editor::OpenMap(map, "", types)) << files[i].first;
    EXPECT_EQ(map.TaskText, "alt");
    EXPECT_EQ(map.Rows, Valid().Rows);
    EXPECT_EQ(map.Width, 50);
    EXPECT_TRUE(map.Sofortkampf);
    EXPECT_EQ(dir.Read("trace.txt"), boxes);
}

TEST_F(FileActionsTest, APictureFileBecomesTheGroundUnlessItIsNoPicture) {
    rt::Image picture(50, 60, rt::Argb(255, 0, 0));
    std::vector<uint8_t> bmp = rt::EncodeBmp24(picture);
    dir.Write("p.bmp", std::string(bmp.begin(), bmp.end()));
    // The right first two bytes are not enough; decoding has to fail and leave the map as it was.
    dir.Write("bad.bmp", "BM not a picture");
    Answers("path " + dir.Path() + "bad.bmp\npath " + dir.Path() + "gone.bmp\npath " + dir.Path() +
            "p.bmp\n");
    EditorMap map;
    EXPECT_FALSE(editor::ImportPictureFile(map, ""));
    EXPECT_FALSE(editor::ImportPictureFile(map, ""));
    EXPECT_EQ(editor::At(map.Terrain, 0, 0), 2);
    EXPECT_TRUE(editor::ImportPictureFile(map, ""));
    EXPECT_EQ(map.Width, 50);
    EXPECT_EQ(map.Height, 60);
    // The last pixel lands on the last vertex as code 5, the code for red.
    EXPECT_EQ(editor::At(map.Terrain, 49, 59), 5);
}

}  // namespace
