// The window layer of the editor, the installer and the launcher: one main window with menus and gadgets
// under fixed numeric ids (an id may be given twice; lookups take the first), events taken one at a time,
// and the scripted actions and traced boxes of headless runs (docs/testing.md). Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace rt::win {

enum class GadgetKind : uint8_t {
    Button,
    Label,
    Option,     // a radio button: options of one page or of the window area exclude each other
    Check,      // a check box
    TextField,  // one line
    TextArea,   // several lines, kept with CR LF line breaks
    ComboBox,   // a drop-down list
    ListView,   // rows of text cells under column headings; one row selectable
    Slider,
    TabPanel,
    Group,     // a frame with a caption
    Canvas,    // a picture the program draws
    Progress,  // a smooth bar; its range by SetRange, its value by SetState
};

struct Rect {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

enum class Align : uint8_t { Left, Right, Centre, TopLeft };  // TopLeft: a text of several lines

struct GadgetStyle {
    std::string font = "Arial";
    int32_t points = 8;
    Align align = Align::Left;
    bool digitsOnly = false;  // TextField: only digits can be typed
    int32_t maxLength = 0;    // TextField: at most this many characters (0: no limit)
    bool vScroll = false;     // TextArea scroll bars
    bool hScroll = false;
    bool wrap = true;  // TextArea: long lines wrap
};

struct Event {
    enum class Kind : uint8_t { Gadget, Menu, Close, Other };
    Kind kind = Kind::Other;
    int32_t id = 0;
};

// The pointer in the main window's area below the menu bar, and its buttons.
struct Pointer {
    int32_t x = 0, y = 0;
    bool left = false, right = false;
};

// Sets up Qt (offscreen under ZORVAK_HEADLESS unless ZORVAK_X11) and the message box backend; reads the
// scripted actions of ZORVAK_INPUT. Call once before anything else.
void StartWindows();
// Closes the window and Qt; the program then ends through rt::EndProcess.
void StopWindows();

// The main window: width x height including the menu bar, fixed size, at the desktop's top-left corner.
void OpenWindow(std::string_view title, int32_t width, int32_t height);
void ShowWindow();
// Moves the main window's outer corner to half the screen's width and height (rounded down) minus left and
// up.
void PlaceWindowByCentre(int32_t left, int32_t up);

void AddMenu(std::string_view title);
void AddMenuItem(int32_t id, std::string_view caption);
void AddMenuSeparator();

// New gadgets go to the window area (below the menu bar) or to a page of a tab panel.
void UseWindowArea();
void UseTabPage(int32_t tabPanelId, int32_t page);

void AddGadget(GadgetKind kind, int32_t id, Rect place, std::string_view text, const GadgetStyle& style = {});
// ComboBox: an entry; TabPanel: a page with this caption.
void AddItem(int32_t id, std::string_view text);
// ListView: the columns and their widths in pixels.
void SetColumns(int32_t id, const std::vector<std::pair<std::string, int32_t>>& columns);
void SetRange(int32_t id, int32_t lo, int32_t hi);

bool HasGadget(int32_t id);
std::string Text(int32_t id);
void SetText(int32_t id, std::string_view text);
// Option, Check: 0/1; ComboBox, ListView: the selected entry or row, -1 none; Slider: its value; TabPanel:
// the shown page.
int32_t State(int32_t id);
void SetState(int32_t id, int32_t value);
int32_t ItemCount(int32_t id);
std::string ItemText(int32_t id, int32_t index);
// Every gadget of the id.
void Enable(int32_t id, bool enabled);
bool Enabled(int32_t id);
// Every gadget of the id; a hidden gadget is dumped with the state ",hidden".
void Show(int32_t id, bool shown);
void Focus(int32_t id);

// ListView rows.
void AddRow(int32_t id, const std::vector<std::string>& cells);
void SetRow(int32_t id, int32_t row, const std::vector<std::string>& cells);
void RemoveRow(int32_t id, int32_t row);
void ClearRows(int32_t id);
std::string Cell(int32_t id, int32_t row, int32_t column);

// Canvas: the picture to draw into (its size is the gadget's), shown by ShowCanvas.
QImage& CanvasImage(int32_t id);
void ShowCanvas(int32_t id);

// The next event: a pending one, else the next scripted action, else waits for one.
Event WaitEvent();
// The same without waiting: nothing when no event is pending and the script gives none.
std::optional<Event> PollEvent();
// An event of the layer's other windows, taken by WaitEvent and PollEvent like the main window's.
void PostEvent(Event event);
// As the last event taken brought it: a press and a release that came together are two events, the first
// with the button down.
Pointer PointerState();
// Whether a script drives the pointer (PointerState then gives the scripted one).
bool PointerScripted();

// Writes every gadget to the trace as "gadget ID KIND TEXT STATE".
void DumpGadgets();

}  // namespace rt::win
