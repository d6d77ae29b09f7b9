#include "editor/app/editor_window.h"

#include <string>

#include "editor/app/controls.h"
#include "editor/core/map_view_state.h"
#include "runtime/windows/windows.h"

namespace editor {
namespace {

namespace win = rt::win;
using win::GadgetKind;

win::GadgetStyle Style(int32_t points = 8, const char* font = "Arial") {
    win::GadgetStyle s;
    s.font = font;
    s.points = points;
    return s;
}

win::GadgetStyle Digits() {
    win::GadgetStyle s = Style();
    s.digitsOnly = true;
    // A longer value would shift the later fields of its map file line.
    s.maxLength = 5;
    return s;
}

win::GadgetStyle Aligned(win::Align align) {
    win::GadgetStyle s = Style();
    s.align = align;
    return s;
}

win::GadgetStyle TextArea(bool hScroll) {
    win::GadgetStyle s = Style(8, "Courier New");
    s.vScroll = true;
    s.hScroll = hScroll;
    s.wrap = false;
    return s;
}

void BuildMenus() {
    win::AddMenu("Datei");
    win::AddMenuItem(ids::kMenuNew, "Neu");
    win::AddMenuItem(ids::kMenuOpen,
                     "\xD6"
                     "ffen");
    win::AddMenuItem(ids::kMenuSave, "Speichern");
    win::AddMenuSeparator();
    win::AddMenuItem(ids::kMenuImport,
                     "Bild als Karte \xF6"
                     "ffen");
    win::AddMenuSeparator();
    win::AddMenuItem(ids::kMenuQuit, "Beenden");
    win::AddMenu("Hilfe");
    win::AddMenuItem(ids::kMenuHelp, "Hilfe.html");
}

void BuildToolTabs(const TypeList& types) {
    win::AddGadget(GadgetKind::TabPanel, ids::kToolTabs, {10, 10, 350, 130}, "", Style());
    win::AddItem(ids::kToolTabs, "Bodenart");
    win::AddItem(ids::kToolTabs, "Einheiten/Geb\xE4ude");

    win::UseTabPage(ids::kToolTabs, 0);
    win::AddGadget(GadgetKind::Option, 101, {10, 10, 130, 20}, "Erde (Baugebiet)", Style());
    win::SetState(101, 1);
    win::AddGadget(GadgetKind::Option, 102, {10, 30, 130, 20}, "Sand", Style());
    win::AddGadget(GadgetKind::Option, 103, {10, 50, 130, 20}, "W\xFCste", Style());
    win::AddGadget(GadgetKind::Option, 104, {10, 70, 130, 20}, "Gestein", Style());
    win::AddGadget(GadgetKind::Option, 105, {170, 70, 130, 20}, "Spicegebiet", Style());
    win::AddGadget(GadgetKind::Label, ids::kBrushLabel, {170, 10, 130, 20},
                   "Pinselgr\xF6\xDF"
                   "e:",
                   Style());
    win::AddGadget(GadgetKind::ComboBox, ids::kBrush, {170, 30, 130, 600}, "", Style());
    for (int n = 1; n <= 8; ++n)
        win::AddItem(ids::kBrush, std::to_string(n) + " * " + std::to_string(n) + " Felder");
    win::SetState(ids::kBrush, 0);

    win::UseTabPage(ids::kToolTabs, 1);
    win::AddGadget(GadgetKind::ComboBox, ids::kTypes, {10, 20, 170, 600}, "", Style());
    for (const TypeEntry& e : types.Entries) win::AddItem(ids::kTypes, e.Text);
    win::SetState(ids::kTypes, static_cast<int32_t>(types.Entries.size()) - 1);
    win::AddGadget(GadgetKind::Label, ids::kPlayerLabel, {10, 48, 100, 20}, "Team / Gruppe :", Style());
    win::AddGadget(GadgetKind::ComboBox, ids::kPlayer, {110, 45, 70, 100}, "", Style());
    for (const char* p : {"1", "2", "3", "4"}) win::AddItem(ids::kPlayer, p);
    win::SetState(ids::kPlayer, 0);
    win::AddGadget(GadgetKind::Label, ids::kDelayLabel, {10, 73, 100, 20}, "Verz\xF6gerung (h) :", Style());
    win::AddGadget(GadgetKind::TextField, ids::kDelay, {110, 70, 70, 20}, "0", Digits());
    win::AddGadget(GadgetKind::Label, ids::kPosXLabel, {220, 23, 50, 20}, "Pos. X :", Style());
    win::AddGadget(GadgetKind::TextField, ids::kPosX, {270, 20, 30, 20}, "1", Digits());
    win::AddGadget(GadgetKind::Label, ids::kPosYLabel, {220, 48, 50, 20}, "Pos. Y :", Style());
    win::AddGadget(GadgetKind::TextField, ids::kPosY, {270, 45, 30, 20}, "1", Digits());
    win::UseWindowArea();
}

void BuildObjectList() {
    win::AddGadget(GadgetKind::ListView, ids::kObjects, {10, 150, 350, 150}, "", Style(7));
    win::SetColumns(
        ids::kObjects,
        {{"ArtNr", 35}, {"Element", 110}, {"Gr", 30}, {"x", 30}, {"y", 30}, {"Zeit", 40}, {"#ID", 50}});
    win::AddGadget(GadgetKind::Button, ids::kDelete, {10, 310, 100, 20}, "L\xF6schen", Style());
    win::AddGadget(GadgetKind::Button, ids::kChange, {260, 310, 100, 20}, "\xC4ndern", Style());
}

void BuildMapSettings() {
    win::AddGadget(GadgetKind::Group, -1, {10, 340, 350, 70}, "Karteneinstellungen", Style());
    win::AddGadget(GadgetKind::Option, ids::kSofortkampf, {30, 360, 100, 20}, "Sofortkampf", Style());
    win::AddGadget(GadgetKind::Option, ids::kMission, {30, 380, 100, 20}, "Mission", Style());
    win::AddGadget(GadgetKind::Label, ids::kSizeLabel, {150, 363, 40, 20}, "Breite",
                   Aligned(win::Align::Right));
    win::AddGadget(GadgetKind::Slider, ids::kWidth, {230, 360, 120, 20}, "", Style());
    win::SetRange(ids::kWidth, 40, 160);
    win::AddGadget(GadgetKind::Label, ids::kWidthValue, {195, 360, 30, 20}, "", Aligned(win::Align::Centre));
    win::AddGadget(GadgetKind::Label, ids::kSizeLabel, {150, 383, 40, 20}, "H\xF6he",
                   Aligned(win::Align::Right));
    win::AddGadget(GadgetKind::Slider, ids::kHeight, {230, 380, 120, 20}, "", Style());
    win::SetRange(ids::kHeight, 40, 160);
    win::AddGadget(GadgetKind::Label, ids::kHeightValue, {195, 380, 30, 20}, "", Aligned(win::Align::Centre));
}

void BuildTextTabs() {
    const win::GadgetStyle courier = Style(8, "Courier New");
    win::AddGadget(GadgetKind::TabPanel, ids::kTextTabs, {10, 420, 350, 190}, "", Style());
    win::AddItem(ids::kTextTabs, "Texte");
    win::AddItem(ids::kTextTabs, "Aufgabeneditor");
    win::UseTabPage(ids::kTextTabs, 0);
    win::AddGadget(GadgetKind::Label, ids::kTaskLabel, {10, 5, 330, 15}, "Auftrag:", courier);
    win::AddGadget(GadgetKind::TextArea, ids::kTask, {10, 20, 330, 40}, "", TextArea(false));
    win::AddGadget(GadgetKind::Label, ids::kBackgroundLabel, {10, 65, 330, 15},
                   "Hintergrundinformationen:", courier);
    win::AddGadget(GadgetKind::TextArea, ids::kBackground, {10, 80, 330, 80}, "", TextArea(false));
    win::UseTabPage(ids::kTextTabs, 1);
    win::AddGadget(GadgetKind::Label, ids::kScriptLabel, {10, 5, 330, 15},
                   "Befehle und Einstellungen der Mission:", courier);
    win::AddGadget(GadgetKind::TextArea, ids::kScript, {10, 20, 330, 135}, "", TextArea(true));
    win::UseWindowArea();
    win::SetState(ids::kTextTabs, 0);
}

std::vector<std::string> Cells(const ObjectRow& r) {
    return {r.ArtNr, r.Element, r.Gr, r.X, r.Y, r.Zeit, r.Id};
}

}  // namespace

void BuildWindow(const TypeList& types) {
    win::OpenWindow("Missionseditor - ZORVAK", 1000, 640);
    BuildMenus();
    BuildToolTabs(types);
    BuildObjectList();
    BuildMapSettings();
    BuildTextTabs();
    win::AddGadget(GadgetKind::Canvas, ids::kMapView, {kViewX, kViewY, kViewSize, kViewSize}, "");
}

void ShowRows(const EditorMap& map, int32_t selected) {
    win::ClearRows(ids::kObjects);
    for (const ObjectRow& r : map.Rows) win::AddRow(ids::kObjects, Cells(r));
    win::SetState(ids::kObjects, selected);
}

void ShowSize(const EditorMap& map) {
    win::SetState(ids::kWidth, map.Width);
    win::SetText(ids::kWidthValue, std::to_string(map.Width));
    win::SetState(ids::kHeight, map.Height);
    win::SetText(ids::kHeightValue, std::to_string(map.Height));
}

void ShowMap(const EditorMap& map) {
    ShowRows(map, -1);
    win::SetText(ids::kTask, map.TaskText);
    win::SetText(ids::kBackground, map.BackgroundText);
    win::SetText(ids::kScript, map.ScriptText);
    win::SetState(ids::kSofortkampf, map.Sofortkampf);
    win::SetState(ids::kMission, map.Mission);
    ShowSize(map);
}

void TakeTexts(EditorMap& map) {
    map.TaskText = win::Text(ids::kTask);
    map.BackgroundText = win::Text(ids::kBackground);
    map.ScriptText = win::Text(ids::kScript);
    map.Sofortkampf = win::State(ids::kSofortkampf) != 0;
    map.Mission = win::State(ids::kMission) != 0;
}

Placement CurrentPlacement(const TypeList& types) {
    Placement what;
    int32_t type = win::State(ids::kTypes);
    if (type >= 0 && type < static_cast<int32_t>(types.Entries.size())) {
        what.ItemId = types.Entries[type].ItemId;
        what.Element = types.Entries[type].Text;
    }
    what.Gr = win::Text(ids::kPlayer);
    what.Zeit = win::Text(ids::kDelay);
    return what;
}

}  // namespace editor
