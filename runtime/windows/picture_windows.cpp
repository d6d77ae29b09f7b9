#include "runtime/windows/picture_windows.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "runtime/core/text1252.h"

namespace rt::win {
namespace {

// A press since the pointer was last read, where it was made: a click shorter than the reader's frame
// still counts.
struct Press {
    bool left = false, right = false;
    QPoint at;
};
Press& Pressed() {
    static Press pressed;
    return pressed;
}

class PictureWidget : public QWidget {
  public:
    // Without mouse tracking, Qt reports moves only while a button is held.
    PictureWidget(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) { setMouseTracking(true); }
    QImage picture;
    QPoint at;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(at, picture);
    }
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: {
                const auto* me = static_cast<QMouseEvent*>(e);
                Press& p = Pressed();
                p.left = p.left || me->button() == Qt::LeftButton;
                p.right = p.right || me->button() == Qt::RightButton;
                p.at = me->globalPosition().toPoint();
                PostEvent({Event::Kind::Other, 0});
                break;
            }
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Enter:
            case QEvent::Leave:
                PostEvent({Event::Kind::Other, 0});
                break;
            case QEvent::Close:
                e->ignore();
                PostEvent({Event::Kind::Close, 0});
                return true;
            default:
                break;
        }
        return QWidget::event(e);
    }
};

// In the order of opening, so owners come before the windows they own.
std::vector<std::pair<int32_t, QPointer<PictureWidget>>>& Windows() {
    static std::vector<std::pair<int32_t, QPointer<PictureWidget>>> windows;
    return windows;
}

// An entry whose widget went away with its owner gives nullptr, just like an unknown number.
PictureWidget* Find(int32_t number) {
    for (auto& [n, w] : Windows())
        if (n == number) return w.data();
    return nullptr;
}

}  // namespace

ScreenSize DesktopSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect r = screen->geometry();
    return {r.width(), r.height()};
}

void OpenPictureWindow(int32_t number, std::string_view title, int32_t width, int32_t height, int32_t owner) {
    auto& windows = Windows();
    auto old =
        std::find_if(windows.begin(), windows.end(), [number](const auto& e) { return e.first == number; });
    // The old window goes before the owner is looked up, so a window naming itself as owner ends
    // up unowned. Windows owned by the old one are deleted with it.
    if (old != windows.end()) {
        delete old->second.data();
        windows.erase(old);
    }
    PictureWidget* ownerWidget = owner != 0 ? Find(owner) : nullptr;
    // Qt::Tool makes an owned widget a window of its own; without a window flag it would be
    // embedded in its parent.
    Qt::WindowFlags flags = Qt::FramelessWindowHint | (ownerWidget ? Qt::Tool : Qt::Window);
    auto* w = new PictureWidget(ownerWidget, flags);
    w->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(title)));
    w->setFixedSize(std::max(1, width), std::max(1, height));
    w->move(0, 0);
    w->show();
    windows.emplace_back(number, w);
}

void SetWindowPicture(int32_t number, const QImage& picture, int32_t x, int32_t y) {
    if (PictureWidget* w = Find(number)) {
        w->picture = picture;
        w->at = {x, y};
        w->update();
    }
}

void SetWindowRegion(int32_t number, const std::vector<RegionRect>& rects) {
    PictureWidget* w = Find(number);
    if (!w) return;
    QRegion region;
    // Empty or reversed rectangles are skipped. QRect takes a size, so left 0 and right 20 cover
    // pixels 0 to 19.
    for (const RegionRect& r : rects)
        if (r.right > r.left && r.bottom > r.top)
            region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (region.isEmpty())
        w->clearMask();
    else
        w->setMask(region);
}

void MovePictureWindow(int32_t number, int32_t x, int32_t y) {
    if (PictureWidget* w = Find(number)) w->move(x, y);
}

Pointer PointerOver(int32_t number) {
    if (PointerScripted()) return PointerState();
    PictureWidget* w = Find(number);
    const Press pressed = std::exchange(Pressed(), Press{});
    const bool clicked = pressed.left || pressed.right;
    const QPoint at = (clicked ? pressed.at : QCursor::pos()) - (w ? w->pos() : QPoint());
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    return {at.x(), at.y(), pressed.left || (buttons & Qt::LeftButton) != 0,
            pressed.right || (buttons & Qt::RightButton) != 0};
}

bool PressPending() {
    return Pressed().left || Pressed().right;
}

void ClosePictureWindows() {
    auto& windows = Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) delete it->second.data();
    windows.clear();
    Pressed() = {};
}

QWidget* PictureWindow(int32_t number) {
    return Find(number);
}

}  // namespace rt::win
