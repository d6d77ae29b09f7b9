#include "editor/app/editor_program.h"

#include <optional>
#include <string>

#include "editor/app/controls.h"
#include "editor/app/editor_window.h"
#include "editor/app/map_view.h"
#include "editor/core/file_actions.h"
#include "editor/core/install_folder.h"
#include "editor/core/object_list.h"
#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"
#include "runtime/core/process.h"
#include "runtime/core/program_end.h"
#include "runtime/windows/windows.h"

namespace editor {
namespace {

namespace win = rt::win;

std::optional<std::string_view> Table(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    return std::string_view(*bytes);
}

int32_t SelectedGround() {
    for (int32_t id = ids::kGroundFirst; id <= ids::kGroundLast; ++id)
        if (win::State(id)) return id - 100;
    return 0;
}

Tools CurrentTools(const Program& p) {
    Tools t;
    t.UnitsTab = win::State(ids::kToolTabs) == 1;
    t.GroundCode = SelectedGround();
    t.Brush = win::State(ids::kBrush) + 1;
    t.What = CurrentPlacement(p.Types);
    return t;
}

std::optional<std::pair<int32_t, int32_t>> SelectedCell(const Program& p) {
    int32_t row = win::State(ids::kObjects);
    if (row < 0 || row >= static_cast<int32_t>(p.Map.Rows.size())) return std::nullopt;
    return std::pair{rt::ParseDecimal(p.Map.Rows[row].X), rt::ParseDecimal(p.Map.Rows[row].Y)};
}

// One pass: the map view drawn, then the mouse handled.
void Pass(Program& p) {
    Tools tools = CurrentTools(p);
    const win::Pointer pointer = win::PointerState();
    ViewChoices choices{tools.UnitsTab, tools.What.ItemId, tools.GroundCode, tools.Brush, SelectedCell(p)};
    DrawMapView(win::CanvasImage(ids::kMapView), p.Map, p.View, p.Pictures, choices, pointer.x, pointer.y);
    win::ShowCanvas(ids::kMapView);

    if (rt::Random(5) == 1 && ShowsPosition(p.View)) {
        win::SetText(ids::kPosX, std::to_string(p.View.Cx));
        win::SetText(ids::kPosY, std::to_string(p.View.Cy));
    }
    if (HandleMouse(p.Map, p.View, pointer.left, pointer.right, tools))
        ShowRows(p.Map, win::State(ids::kObjects));
}

void SelectRow(Program& p, int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(p.Map.Rows.size())) return;
    const ObjectRow& r = p.Map.Rows[row];
    if (std::optional<int32_t> entry = FindTypeEntry(p.Types, r.Element)) win::SetState(ids::kTypes, *entry);
    win::SetState(ids::kPlayer, rt::ParseDecimal(r.Gr) - 1);
    win::SetText(ids::kDelay, r.Zeit);
    win::SetText(ids::kPosX, r.X);
    win::SetText(ids::kPosY, r.Y);
    p.View.Ox = CentringScroll(r.X);
    p.View.Oy = CentringScroll(r.Y);
}

void EnableBriefing(bool enabled) {
    for (int32_t id : {ids::kTaskLabel, ids::kBackgroundLabel, ids::kTask, ids::kBackground})
        win::Enable(id, enabled);
}

[[noreturn]] void Quit() {
    win::StopWindows();
    rt::EndProcess(0);
}

void OnGadget(Program& p, int32_t id) {
    const int32_t row = win::State(ids::kObjects);
    switch (id) {
        case ids::kSofortkampf:
            EnableBriefing(false);
            break;
        case ids::kMission:
            EnableBriefing(true);
            break;
        case ids::kObjects:
            SelectRow(p, row);
            break;
        case ids::kDelete:
            if (row < 0) break;
            DeleteRow(p.Map, row);
            ShowRows(p.Map, -1);
            win::Focus(ids::kObjects);
            break;
        case ids::kChange:
            if (row < 0) break;
            ChangeRow(p.Map, row, CurrentPlacement(p.Types), win::Text(ids::kPosX), win::Text(ids::kPosY));
            ShowRows(p.Map, row);
            break;
        case ids::kWidth:
        case ids::kHeight:
            p.Map.Width = win::State(ids::kWidth);
            p.Map.Height = win::State(ids::kHeight);
            ShowSize(p.Map);
            break;
        default:
            break;
    }
}

void OnMenu(Program& p, int32_t id) {
    switch (id) {
        case ids::kMenuNew:
            TakeTexts(p.Map);
            ClearMap(p.Map);
            ShowMap(p.Map);
            break;
        case ids::kMenuOpen:
            TakeTexts(p.Map);
            if (OpenMap(p.Map, p.InstallFolder, p.Types)) ShowMap(p.Map);
            break;
        case ids::kMenuSave:
            TakeTexts(p.Map);
            SaveMap(p.Map, p.InstallFolder);
            break;
        case ids::kMenuImport:
            if (ImportPictureFile(p.Map, p.InstallFolder)) ShowSize(p.Map);
            break;
        case ids::kMenuHelp:
            rt::OpenDocument("Hilfe.html");
            break;
        case ids::kMenuQuit:
            Quit();
        default:
            break;
    }
}

}  // namespace

void StartEditor(Program& p) {
    rt::SeedRandomAtStart();
    p.Types = BuildTypeList(Table(rt::ReadWholeFile("TXT\\Einheiten.info")),
                            Table(rt::ReadWholeFile("TXT\\Gebaeude.info")));
    p.Map.Width = p.Map.Height = 50;
    p.InstallFolder = EditorInstallFolder();
    win::StartWindows();
    BuildWindow(p.Types);
    ShowSize(p.Map);
    p.Pictures = LoadViewPictures();
    win::ShowWindow();
}

void RunEditor(Program& p) {
    for (;;) {
        Pass(p);
        const win::Event e = win::WaitEvent();
        switch (e.kind) {
            case win::Event::Kind::Close:
                Quit();
            case win::Event::Kind::Gadget:
                OnGadget(p, e.id);
                break;
            case win::Event::Kind::Menu:
                OnMenu(p, e.id);
                break;
            case win::Event::Kind::Other:
                break;
        }
    }
}

}  // namespace editor
