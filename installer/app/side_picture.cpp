/*
 * Paints the title and a small line below it, centred on a picture the caller has sized. The title
 * becomes an outline first, because its measured box then places the fire's ends, the rule and the
 * lower text.
 */
#include "installer/app/side_picture.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace installer {

void DrawSidePicture(QImage& picture) {
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = picture.width(), h = picture.height();
    const QColor orange(255, 140, 0);

    QFont title("Liberation Sans");
    title.setBold(true);
    title.setPixelSize(26);
    QPainterPath letters;
    letters.addText(0, 0, title, "ZORVAK");
    const QRectF box = letters.boundingRect();
    // The text was laid with its baseline at 0, so this puts the baseline 6 pixels above the
    // middle: 122 in a picture 256 high. Subtracting box.left() takes out the gap before the first
    // letter.
    letters.translate((w - box.width()) / 2 - box.left(), h / 2.0 - 6);
    // Fire: yellow at the top of the capitals, through orange to a dark red at their foot.
    const QRectF placed = letters.boundingRect();
    QLinearGradient fire(placed.topLeft(), placed.bottomLeft());
    fire.setColorAt(0.0, QColor(255, 230, 90));
    fire.setColorAt(0.5, orange);
    fire.setColorAt(1.0, QColor(170, 30, 0));
    p.fillPath(letters, fire);

    p.fillRect(QRectF(placed.left(), placed.bottom() + 4, placed.width(), 1), orange);
    QFont small("Liberation Sans");
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(orange);
    p.drawText(QRectF(0, placed.bottom() + 8, w, 14), Qt::AlignHCenter | Qt::AlignTop, "INSTALLATION");
}

}  // namespace installer
