#include "runtime/windows/windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"
#include "runtime/core/numbers.h"
#include "runtime/core/text1252.h"
#include "runtime/windows/window_script.h"

namespace rt::win {
namespace {

constexpr std::pair<QMessageBox::StandardButton, const char*> kBoxCaptions[] = {
    {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}, {QMessageBox::Cancel, "Abbrechen"}};

// Programs hand over and receive Windows-1252 text, while Qt holds Unicode; Q and W are the two
// directions, each by way of UTF-8.
QString Q(std::string_view text1252) {
    return QString::fromStdString(Cp1252ToUtf8(text1252));
}
std::string W(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

// Text areas hold CR LF line breaks; Qt's widgets hold LF.
std::string ToCrLf(const std::string& text) {
    // Puts a CR before each LF, so the input must hold bare LF breaks, as the text from a Qt
    // widget does.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
// The reverse direction, which also takes a lone CR as a break: "a\r\nb" and "a\rb" both become
// "a\nb".
std::string ToLf(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A gadget that shows an image the program draws into. The image keeps the size it was made with;
// painting copies it to the widget's top left corner, unscaled.
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent, int32_t w, int32_t h)
        : QWidget(parent), image(w, h, QImage::Format_ARGB32) {
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::black);
        // Without tracking, Qt reports mouse moves over the canvas only while a button is held.
        setMouseTracking(true);
    }
    QImage image;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image);
    }
};

class MainWindow : public QMainWindow {
  public:
    using QMainWindow::QMainWindow;

  protected:
    void closeEvent(QCloseEvent* e) override;
};

// One entry for each gadget added. The widget belongs to its Qt parent, so the pointer is valid
// only as long as the window lives.
struct Gadget {
    int32_t id = 0;
    GadgetKind kind = GadgetKind::Label;
    QWidget* widget = nullptr;
    // The page widgets in tab order, so an index here is the page number that UseTabPage takes.
    std::vector<QWidget*> pages;  // TabPanel
};

struct Layer {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<MainWindow> window;
    QWidget* area = nullptr;
    QMenu* menu = nullptr;
    QWidget* container = nullptr;
    std::vector<Gadget> gadgets;
    // The options of each page and of the window area, as they exclude each other.
    std::map<QWidget*, QButtonGroup*> optionGroups;
    // A mouse message brings the pointer as it was then: several can come in one batch of Qt's events.
    struct Message {
        Event event;
        std::optional<Pointer> pointer;
    };
    std::deque<Message> events;
    std::vector<WindowAction> script;
    // Index of the next script action to apply; it moves forward only, until StopWindows sets it
    // back.
    size_t nextAction = 0;
    // How many coming polls still give an Other event before the script goes on.
    int32_t waitPolls = 0;
    // Set by the first scripted mouse action; from then on real mouse events no longer move the
    // pointer.
    bool scriptedPointer = false;
    Pointer pointer;
};

Layer& L() {
    static Layer layer;
    return layer;
}

void Post(Event::Kind kind, int32_t id = 0) {
    L().events.push_back({{kind, id}, std::nullopt});
}

// Refuses the close and reports it instead, so the window stays open until the program ends it.
void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    Post(Event::Kind::Close);
}

// Mouse events anywhere in the window are window messages; the pointer follows them unless a script drives
// it.
class PointerFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        Layer& l = L();
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress ||
            e->type() == QEvent::MouseButtonRelease) {
            auto* w = qobject_cast<QWidget*>(target);
            auto* me = static_cast<QMouseEvent*>(e);
            // An event that a widget leaves to its parent comes by again: one message each.
            const bool again = me == lastEvent_ && me->timestamp() == lastTime_;
            lastEvent_ = me;
            lastTime_ = me->timestamp();
            if (w && l.area && w->window() == l.window.get() && !l.scriptedPointer && !again) {
                QPoint at = l.area->mapFromGlobal(me->globalPosition().toPoint());
                l.events.push_back({{Event::Kind::Other, 0},
                                    Pointer{at.x(), at.y(), (me->buttons() & Qt::LeftButton) != 0,
                                            (me->buttons() & Qt::RightButton) != 0}});
            }
        }
        return QObject::eventFilter(target, e);
    }

  private:
    const QMouseEvent* lastEvent_ = nullptr;
    quint64 lastTime_ = 0;
};

// Returns the first gadget with the id, in the order they were added, or null. The pointer goes
// into the vector, so it must not be kept across AddGadget.
Gadget* Find(int32_t id) {
    for (Gadget& g : L().gadgets)
        if (g.id == id) return &g;
    return nullptr;
}

BoxResult QtMessageBox(std::string_view title, std::string_view text, BoxButtons buttons) {
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    if (buttons == BoxButtons::OkCancel) b = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == BoxButtons::YesNo) b = QMessageBox::Yes | QMessageBox::No;
    if (buttons == BoxButtons::YesNoCancel) b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text), b, L().window.get());
    // The programs speak German, their boxes too.
    for (const auto& [button, caption] : kBoxCaptions)
        if (QAbstractButton* shown = box.button(button)) shown->setText(caption);
    // Texts can come from files and downloads: shown as they stand, never read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return BoxResult::Cancel;
        case QMessageBox::Yes:
            return BoxResult::Yes;
        case QMessageBox::No:
            return BoxResult::No;
        default:
            return BoxResult::Ok;
    }
}

// Points at 96 dpi, as the system the programs were made for sizes them, whatever the screen's resolution.
QFont Font(const GadgetStyle& style) {
    // "Arial Fett" is the bold face of "Arial".
    std::string_view family = style.font;
    // Example: "Arial Fett" gives the family "Arial" and bold; the suffix removed is the blank and
    // four letters.
    const bool bold = family.ends_with(" Fett");
    if (bold) family.remove_suffix(5);
    QFont f(QString::fromStdString(std::string(family)));
    f.setBold(bold);
    // A point is 1/72 inch, so 9 points give 9 * 96 / 72 = 12 pixels. Qt refuses pixel sizes below
    // 1, hence the lower bound.
    f.setPixelSize(std::max(1, Round(style.points * 96.0 / 72.0)));
    return f;
}

Qt::Alignment Alignment(Align a) {
    if (a == Align::Right) return Qt::AlignRight | Qt::AlignVCenter;
    if (a == Align::Centre) return Qt::AlignCenter;
    if (a == Align::TopLeft) return Qt::AlignLeft | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* Make(GadgetKind kind, int32_t id, std::string_view text, const GadgetStyle& style) {
    QWidget* parent = L().container;
    switch (kind) {
        case GadgetKind::Button: {
            auto* b = new QPushButton(Q(text), parent);
            QObject::connect(b, &QPushButton::clicked, [id] { Post(Event::Kind::Gadget, id); });
            return b;
        }
        case GadgetKind::Label: {
            auto* l = new QLabel(Q(text), parent);
            l->setAlignment(Alignment(style.align));
            // As the system's static texts: a line longer than the label goes on below.
            l->setWordWrap(true);
            return l;
        }
        case GadgetKind::Option: {
            auto* o = new QRadioButton(Q(text), parent);
            QObject::connect(o, &QRadioButton::clicked, [id] { Post(Event::Kind::Gadget, id); });
            return o;
        }
        case GadgetKind::Check: {
            auto* c = new QCheckBox(Q(text), parent);
            QObject::connect(c, &QCheckBox::clicked, [id] { Post(Event::Kind::Gadget, id); });
            return c;
        }
        case GadgetKind::TextField: {
            auto* t = new QLineEdit(Q(text), parent);
            if (style.digitsOnly)
                t->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), t));
            if (style.maxLength > 0) t->setMaxLength(style.maxLength);
            QObject::connect(t, &QLineEdit::textEdited, [id] { Post(Event::Kind::Gadget, id); });
            return t;
        }
        case GadgetKind::TextArea: {
            auto* t = new QPlainTextEdit(Q(ToLf(text)), parent);
            t->setVerticalScrollBarPolicy(style.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(style.hScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            t->setLineWrapMode(style.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            QObject::connect(t, &QPlainTextEdit::textChanged, [id] { Post(Event::Kind::Gadget, id); });
            return t;
        }
        case GadgetKind::ComboBox: {
            auto* c = new QComboBox(parent);
            QObject::connect(c, &QComboBox::activated, [id] { Post(Event::Kind::Gadget, id); });
            return c;
        }
        case GadgetKind::ListView: {
            auto* v = new QTreeWidget(parent);
            v->setRootIsDecorated(false);
            v->setSelectionMode(QAbstractItemView::SingleSelection);
            v->setSelectionBehavior(QAbstractItemView::SelectRows);
            QPalette p = v->palette();
            p.setColor(QPalette::Inactive, QPalette::Highlight,
                       p.color(QPalette::Active, QPalette::Highlight));
            p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       p.color(QPalette::Active, QPalette::HighlightedText));
            v->setPalette(p);
            QObject::connect(v, &QTreeWidget::itemSelectionChanged, [id] { Post(Event::Kind::Gadget, id); });
            return v;
        }
        case GadgetKind::Slider: {
            auto* s = new QSlider(Qt::Horizontal, parent);
            QObject::connect(s, &QSlider::valueChanged, [id] { Post(Event::Kind::Gadget, id); });
            return s;
        }
        case GadgetKind::TabPanel: {
            auto* t = new QTabWidget(parent);
            QObject::connect(t, &QTabWidget::currentChanged, [id] { Post(Event::Kind::Gadget, id); });
            return t;
        }
        case GadgetKind::Group:
            return new QGroupBox(Q(text), parent);
        case GadgetKind::Canvas:
            return nullptr;  // made with its size
        case GadgetKind::Progress: {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            return p;
        }
    }
    return nullptr;
}

// The names written to the trace. Tests compare them word for word, so changing one changes the
// expected traces.
const char* KindName(GadgetKind kind) {
    switch (kind) {
        case GadgetKind::Button:
            return "button";
        case GadgetKind::Label:
            return "label";
        case GadgetKind::Option:
            return "option";
        case GadgetKind::Check:
            return "check";
        case GadgetKind::TextField:
            return "text";
        case GadgetKind::TextArea:
            return "textarea";
        case GadgetKind::ComboBox:
            return "combo";
        case GadgetKind::ListView:
            return "list";
        case GadgetKind::Slider:
            return "slider";
        case GadgetKind::TabPanel:
            return "tabs";
        case GadgetKind::Group:
            return "group";
        case GadgetKind::Canvas:
            return "canvas";
        case GadgetKind::Progress:
            return "progress";
    }
    return "";
}

// The gadget's text in Windows-1252. A combo box gives its chosen entry, a tab panel the title of
// its current page, a slider its value in digits; lists, canvases and progress bars give nothing,
// and DumpGadgets puts a list's text together itself.
std::string TextOf(const Gadget& g) {
    QWidget* w = g.widget;
    switch (g.kind) {
        case GadgetKind::Button:
            return W(static_cast<QPushButton*>(w)->text());
        case GadgetKind::Label:
            return W(static_cast<QLabel*>(w)->text());
        case GadgetKind::Option:
        case GadgetKind::Check:
            return W(static_cast<QAbstractButton*>(w)->text());
        case GadgetKind::TextField:
            return W(static_cast<QLineEdit*>(w)->text());
        case GadgetKind::TextArea:
            return ToCrLf(W(static_cast<QPlainTextEdit*>(w)->toPlainText()));
        case GadgetKind::ComboBox:
            return W(static_cast<QComboBox*>(w)->currentText());
        case GadgetKind::TabPanel: {
            auto* t = static_cast<QTabWidget*>(w);
            return W(t->tabText(t->currentIndex()));
        }
        case GadgetKind::Group:
            return W(static_cast<QGroupBox*>(w)->title());
        case GadgetKind::Slider:
            return std::to_string(static_cast<QSlider*>(w)->value());
        case GadgetKind::ListView:
        case GadgetKind::Canvas:
        case GadgetKind::Progress:
            return {};
    }
    return {};
}

// One number for each kind: checked as 0 or 1, the chosen index, or the value. A list, combo box
// or tab panel with nothing chosen gives -1; kinds without a state give 0.
int32_t StateOf(const Gadget& g) {
    QWidget* w = g.widget;
    switch (g.kind) {
        case GadgetKind::Option:
        case GadgetKind::Check:
            return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
        case GadgetKind::ComboBox:
            return static_cast<QComboBox*>(w)->currentIndex();
        case GadgetKind::ListView: {
            auto* v = static_cast<QTreeWidget*>(w);
            QList<QTreeWidgetItem*> sel = v->selectedItems();
            return sel.empty() ? -1 : v->indexOfTopLevelItem(sel.front());
        }
        case GadgetKind::Slider:
            return static_cast<QSlider*>(w)->value();
        case GadgetKind::TabPanel:
            return static_cast<QTabWidget*>(w)->currentIndex();
        case GadgetKind::Progress:
            return static_cast<QProgressBar*>(w)->value();
        default:
            return 0;
    }
}

// Changes the text without giving an event. Kinds whose text comes from their entries or value are
// left as they are.
void SetTextOf(Gadget& g, std::string_view text) {
    QWidget* w = g.widget;
    QSignalBlocker block(w);
    switch (g.kind) {
        case GadgetKind::Button:
        case GadgetKind::Option:
        case GadgetKind::Check:
            static_cast<QAbstractButton*>(w)->setText(Q(text));
            break;
        case GadgetKind::Label:
            static_cast<QLabel*>(w)->setText(Q(text));
            break;
        case GadgetKind::TextField:
            static_cast<QLineEdit*>(w)->setText(Q(text));
            break;
        case GadgetKind::TextArea:
            static_cast<QPlainTextEdit*>(w)->setPlainText(Q(ToLf(text)));
            break;
        case GadgetKind::Group:
            static_cast<QGroupBox*>(w)->setTitle(Q(text));
            break;
        default:
            break;
    }
}

void SetStateOf(Gadget& g, int32_t value) {
    QWidget* w = g.widget;
    QSignalBlocker block(w);
    switch (g.kind) {
        case GadgetKind::Option: {
            // An exclusive group refuses to clear its checked option.
            auto* o = static_cast<QRadioButton*>(w);
            if (QButtonGroup* group = o->group()) group->setExclusive(value != 0);
            o->setChecked(value != 0);
            if (QButtonGroup* group = o->group()) group->setExclusive(true);
            break;
        }
        case GadgetKind::Check:
            static_cast<QAbstractButton*>(w)->setChecked(value != 0);
            break;
        case GadgetKind::ComboBox: {
            auto* c = static_cast<QComboBox*>(w);
            c->setCurrentIndex(value >= 0 && value < c->count() ? value : -1);
            break;
        }
        case GadgetKind::ListView: {
            auto* v = static_cast<QTreeWidget*>(w);
            v->clearSelection();
            if (QTreeWidgetItem* item = value >= 0 ? v->topLevelItem(value) : nullptr) {
                item->setSelected(true);
                v->setCurrentItem(item);
            }
            break;
        }
        case GadgetKind::Slider:
            static_cast<QSlider*>(w)->setValue(value);
            break;
        case GadgetKind::TabPanel:
            static_cast<QTabWidget*>(w)->setCurrentIndex(value);
            break;
        case GadgetKind::Progress:
            static_cast<QProgressBar*>(w)->setValue(value);
            break;
        default:
            break;
    }
}

// A typed text as the field takes it: digits only where only digits can be typed, cut at its length.
std::string Typed(const Gadget& g, std::string_view text) {
    if (g.kind != GadgetKind::TextField) return std::string(text);
    auto* t = static_cast<QLineEdit*>(g.widget);
    std::string out;
    for (char c : text) {
        // Refused characters are dropped before the length is checked and so do not use it up:
        // "12a34567" with a length of five gives "12345".
        if (t->validator() && (c < '0' || c > '9')) continue;
        if (static_cast<int32_t>(out.size()) >= t->maxLength()) break;
        out += c;
    }
    return out;
}

// Null both for an unknown id and for a gadget of another kind, so the row functions below do
// nothing or return an empty result for either.
QTreeWidget* List(int32_t id) {
    Gadget* g = Find(id);
    return g && g->kind == GadgetKind::ListView ? static_cast<QTreeWidget*>(g->widget) : nullptr;
}

QStringList Cells(const std::vector<std::string>& cells) {
    QStringList out;
    for (const std::string& c : cells) out << Q(c);
    return out;
}

// Applies one scripted action as the user would; returns whether it gave an event.
bool Apply(const WindowAction& a) {
    using Kind = WindowAction::Kind;
    Layer& l = L();
    switch (a.kind) {
        case Kind::Menu:
            Post(Event::Kind::Menu, a.id);
            return true;
        case Kind::Close:
            Post(Event::Kind::Close);
            return true;
        case Kind::Wait:
            l.waitPolls = a.value;
            return false;
        case Kind::Dump:
            DumpGadgets();
            return false;
        case Kind::Mouse:
            l.scriptedPointer = true;
            l.pointer = {a.value, a.y, a.left, a.right};
            Post(Event::Kind::Other);
            return true;
        default:
            break;
    }
    Gadget* g = Find(a.id);
    if (!g) return false;
    switch (a.kind) {
        case Kind::Click:
            if (g->kind == GadgetKind::Option || g->kind == GadgetKind::Check) {
                // As the user's click: it selects within the option's group or turns the check, and gives
                // its event only when the gadget takes clicks.
                const size_t before = l.events.size();
                static_cast<QAbstractButton*>(g->widget)->click();
                return l.events.size() > before;
            }
            break;
        case Kind::Text:
            SetTextOf(*g, Typed(*g, a.text));
            break;
        case Kind::Select:
        case Kind::Check:
        case Kind::Slider:
            SetStateOf(*g, a.value);
            break;
        default:
            break;
    }
    Post(Event::Kind::Gadget, a.id);
    return true;
}

}  // namespace

// Sets up the application, the mouse filter, the message box backend and the script. The harness
// settings must be in place before, and no widget can be made until this has run.
void StartWindows() {
    Layer& l = L();
    const harness::Settings& s = harness::Get();
    // Qt chooses its platform plugin when the application object is built, so the variable has to
    // be set before that.
    if (s.headless && !s.x11) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv for its whole life, so they must not be
    // locals on the stack.
    static int argc = 1;
    static char name[] = "zorvak";
    static char* argv[] = {name, nullptr};
    l.app = std::make_unique<QApplication>(argc, argv);
    l.app->installEventFilter(new PointerFilter(l.app.get()));
    SetMessageBoxBackend(QtMessageBox);
    // If the file cannot be read, the script stays empty and events come only from the user and
    // the program.
    if (!s.inputFile.empty())
        if (auto bytes = ReadWholeFile(s.inputFile)) l.script = ParseWindowScript(*bytes);
}

void StopWindows() {
    Layer& l = L();
    SetMessageBoxBackend(nullptr);
    // A later start reads its own script from its first action.
    l.script.clear();
    l.nextAction = 0;
    l.waitPolls = 0;
    l.events.clear();
    l.scriptedPointer = false;
    l.gadgets.clear();
    l.optionGroups.clear();
    l.window.reset();
    l.app.reset();
}

void OpenWindow(std::string_view title, int32_t width, int32_t height) {
    Layer& l = L();
    l.window = std::make_unique<MainWindow>();
    l.window->setWindowTitle(Q(title));
    // The flags are given in full to leave out the maximise button, which suits the fixed size
    // below.
    l.window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    l.window->setFixedSize(width, height);
    l.window->move(0, 0);
    // Gadget positions count from this widget, so they start below the menu bar. The window owns
    // it.
    l.area = new QWidget(l.window.get());
    l.window->setCentralWidget(l.area);
    // New gadgets go straight onto the window until UseTabPage names a page.
    l.container = l.area;
}

void ShowWindow() {
    L().window->show();
}

// Both distances run from the screen's centre to the window's top left corner. On a screen of 1920
// by 1080, 250 and 150 put it at 710,390.
void PlaceWindowByCentre(int32_t left, int32_t up) {
    const QRect screen = L().window->screen()->geometry();
    L().window->move(screen.width() / 2 - left, screen.height() / 2 - up);
}

// Later items and separators go into this menu until the next AddMenu, so a menu has to be added
// before its items.
void AddMenu(std::string_view title) {
    Layer& l = L();
    l.menu = l.window->menuBar()->addMenu(Q(title));
}

void AddMenuItem(int32_t id, std::string_view caption) {
    QAction* a = L().menu->addAction(Q(caption));
    QObject::connect(a, &QAction::triggered, [id] { Post(Event::Kind::Menu, id); });
}

void AddMenuSeparator() {
    L().menu->addSeparator();
}

void UseWindowArea() {
    L().container = L().area;
}

// Pages count from 0 and must have been added with AddItem. For an unknown panel or page the
// container stays what it was.
void UseTabPage(int32_t tabPanelId, int32_t page) {
    Gadget* g = Find(tabPanelId);
    if (g && page >= 0 && page < static_cast<int32_t>(g->pages.size())) L().container = g->pages[page];
}

void AddGadget(GadgetKind kind, int32_t id, Rect place, std::string_view text, const GadgetStyle& style) {
    Layer& l = L();
    QWidget* w =
        kind == GadgetKind::Canvas ? new Canvas(l.container, place.w, place.h) : Make(kind, id, text, style);
    w->setFont(Font(style));
    // A drop-down list's height is that of its open list; closed, it takes one line's.
    const int32_t height = kind == GadgetKind::ComboBox ? w->sizeHint().height() : place.h;
    w->setGeometry(place.x, place.y, place.w, height);
    w->show();
    if (kind == GadgetKind::Option) {
        // Qt would group every option below the window area, those of its tab pages too.
        QButtonGroup*& group = l.optionGroups[l.container];
        if (!group) group = new QButtonGroup(l.container);
        group->addButton(static_cast<QRadioButton*>(w));
    }
    l.gadgets.push_back({id, kind, w, {}});
}

void AddItem(int32_t id, std::string_view text) {
    Gadget* g = Find(id);
    if (!g) return;
    // The first entry of a combo box or tab panel becomes the current one by itself; for a tab
    // panel that would give an event.
    QSignalBlocker block(g->widget);
    if (g->kind == GadgetKind::ComboBox) static_cast<QComboBox*>(g->widget)->addItem(Q(text));
    if (g->kind == GadgetKind::TabPanel) {
        // Made without a parent, since addTab hands the page to the tab widget.
        auto* page = new QWidget();
        static_cast<QTabWidget*>(g->widget)->addTab(page, Q(text));
        g->pages.push_back(page);
    }
}

void SetColumns(int32_t id, const std::vector<std::pair<std::string, int32_t>>& columns) {
    QTreeWidget* v = List(id);
    if (!v) return;
    QStringList headings;
    for (const auto& c : columns) headings << Q(c.first);
    v->setHeaderLabels(headings);
    for (size_t i = 0; i < columns.size(); ++i) v->setColumnWidth(static_cast<int>(i), columns[i].second);
}

void SetRange(int32_t id, int32_t lo, int32_t hi) {
    Gadget* g = Find(id);
    if (!g) return;
    // A new range can push the current value to its nearer end, which would count as a change by
    // the user.
    QSignalBlocker block(g->widget);
    if (g->kind == GadgetKind::Slider) static_cast<QSlider*>(g->widget)->setRange(lo, hi);
    if (g->kind == GadgetKind::Progress) static_cast<QProgressBar*>(g->widget)->setRange(lo, hi);
}

bool HasGadget(int32_t id) {
    return Find(id) != nullptr;
}

std::string Text(int32_t id) {
    Gadget* g = Find(id);
    return g ? TextOf(*g) : std::string();
}

void SetText(int32_t id, std::string_view text) {
    if (Gadget* g = Find(id)) SetTextOf(*g, text);
}

// An unknown id gives 0, which is also a real state; HasGadget tells the two apart.
int32_t State(int32_t id) {
    Gadget* g = Find(id);
    return g ? StateOf(*g) : 0;
}

void SetState(int32_t id, int32_t value) {
    if (Gadget* g = Find(id)) SetStateOf(*g, value);
}

// Entries of a combo box or rows of a list; 0 for other kinds and unknown ids.
int32_t ItemCount(int32_t id) {
    Gadget* g = Find(id);
    if (g && g->kind == GadgetKind::ComboBox) return static_cast<QComboBox*>(g->widget)->count();
    if (g && g->kind == GadgetKind::ListView)
        return static_cast<QTreeWidget*>(g->widget)->topLevelItemCount();
    return 0;
}

std::string ItemText(int32_t id, int32_t index) {
    Gadget* g = Find(id);
    if (!g || g->kind != GadgetKind::ComboBox) return {};
    auto* c = static_cast<QComboBox*>(g->widget);
    return index >= 0 && index < c->count() ? W(c->itemText(index)) : std::string();
}

// Goes through all gadgets, so every one that carries the id is changed, unlike SetText and
// SetState, which take the first.
void Enable(int32_t id, bool enabled) {
    for (Gadget& g : L().gadgets)
        if (g.id == id) g.widget->setEnabled(enabled);
}

void Show(int32_t id, bool shown) {
    for (Gadget& g : L().gadgets)
        if (g.id == id) g.widget->setVisible(shown);
}

// False for an unknown id too, and for a gadget whose parent is disabled.
bool Enabled(int32_t id) {
    Gadget* g = Find(id);
    return g && g->widget->isEnabled();
}

void Focus(int32_t id) {
    if (Gadget* g = Find(id)) g->widget->setFocus();
}

void AddRow(int32_t id, const std::vector<std::string>& cells) {
    if (QTreeWidget* v = List(id)) {
        QSignalBlocker block(v);
        // The list takes over the new item.
        v->addTopLevelItem(new QTreeWidgetItem(Cells(cells)));
    }
}

void SetRow(int32_t id, int32_t row, const std::vector<std::string>& cells) {
    QTreeWidget* v = List(id);
    // topLevelItem gives null for a row past the end, so such a row is ignored.
    QTreeWidgetItem* item = v && row >= 0 ? v->topLevelItem(row) : nullptr;
    if (!item) return;
    QSignalBlocker block(v);
    // Columns beyond the given cells keep their text.
    for (size_t i = 0; i < cells.size(); ++i) item->setText(static_cast<int>(i), Q(cells[i]));
}

void RemoveRow(int32_t id, int32_t row) {
    QTreeWidget* v = List(id);
    if (!v || row < 0 || row >= v->topLevelItemCount()) return;
    QSignalBlocker block(v);
    // takeTopLevelItem hands the item back to the caller, so it must be deleted here. Taking out
    // the selected row changes the selection, which is why signals are blocked.
    delete v->takeTopLevelItem(row);
}

void ClearRows(int32_t id) {
    if (QTreeWidget* v = List(id)) {
        QSignalBlocker block(v);
        // Removes the rows and the selection but leaves the columns and their headings.
        v->clear();
    }
}

std::string Cell(int32_t id, int32_t row, int32_t column) {
    QTreeWidget* v = List(id);
    QTreeWidgetItem* item = v && row >= 0 ? v->topLevelItem(row) : nullptr;
    return item ? W(item->text(column)) : std::string();
}

// Gives the canvas's own image, so drawing into it changes the gadget; ShowCanvas then brings it
// to the screen. The reference lasts as long as the window. Where there is no such canvas, a
// shared null image is returned, which isNull reveals.
QImage& CanvasImage(int32_t id) {
    static QImage none;
    Gadget* g = Find(id);
    return g && g->kind == GadgetKind::Canvas ? static_cast<Canvas*>(g->widget)->image : none;
}

// Only asks for a repaint; Qt paints when events are next processed, so several calls in a row can
// end in one repaint.
void ShowCanvas(int32_t id) {
    if (Gadget* g = Find(id)) g->widget->update();
}

std::optional<Event> PollEvent() {
    Layer& l = L();
    for (;;) {
        l.app->processEvents(QEventLoop::AllEvents);
        if (!l.events.empty()) {
            const Layer::Message m = l.events.front();
            l.events.pop_front();
            if (m.pointer) l.pointer = *m.pointer;
            return m.event;
        }
        if (l.waitPolls > 0) {
            --l.waitPolls;
            return Event{Event::Kind::Other, 0};
        }
        if (l.nextAction >= l.script.size()) return std::nullopt;
        Apply(l.script[l.nextAction++]);
    }
}

// Blocks until there is an event. Once the script has run out, it sleeps in Qt until something
// arrives, then polls again, because what woke it need not give an event.
Event WaitEvent() {
    for (;;) {
        if (std::optional<Event> e = PollEvent()) return *e;
        L().app->processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void PostEvent(Event event) {
    L().events.push_back({event, std::nullopt});
}

Pointer PointerState() {
    return L().pointer;
}

bool PointerScripted() {
    return L().scriptedPointer;
}

// Writes one trace line for each gadget, in the order they were added, including both gadgets of
// an id given twice.
void DumpGadgets() {
    for (const Gadget& g : L().gadgets) {
        std::string text;
        if (g.kind == GadgetKind::ListView) {
            auto* v = static_cast<QTreeWidget*>(g.widget);
            for (int r = 0; r < v->topLevelItemCount(); ++r) {
                if (r > 0) text += '\n';
                // Goes by the list's column count, so each row shows the same number of cells and
                // missing ones are empty.
                for (int c = 0; c < v->columnCount(); ++c) {
                    if (c > 0) text += '|';
                    text += W(v->topLevelItem(r)->text(c));
                }
            }
        } else {
            text = TextOf(g);
        }
        std::string state = std::to_string(StateOf(g));
        if (!g.widget->isEnabled()) state += ",disabled";
        // isHidden is true only for a gadget hidden itself, so a gadget on a tab page that is not
        // in front is not marked.
        if (g.widget->isHidden()) state += ",hidden";
        harness::Trace({"gadget", std::to_string(g.id), KindName(g.kind), text, state});
    }
}

}  // namespace rt::win
