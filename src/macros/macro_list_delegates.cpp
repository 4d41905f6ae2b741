/*
 * Paints the rows of the macro page's two lists and draws the event-kind icons they show. Icons
 * for kinds 0 to 6 are drawn once with QPainter into 20 x 20 pixmaps and kept in a static array.
 * MacroEventDelegate gets a row's icon kind from MacroRowIcon and its text from MacroRowText, both
 * derived from the stored line, and paints them over its own background. MacroNameDelegate paints
 * the name and takes its row height from SetLook.
 */
#include "macros/macro_list_delegates.h"

#include "macros/macro_lines.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace orln7a {

namespace {

constexpr int kIconSize = 20;
// Event text starts 45 px in, leaving room for the icon square at the row's left edge (20 px at
// the 20 px row height) plus a gap.
constexpr int kEventTextLeft = 45;
constexpr int kNameTextLeft = 4;

// A small arrow from the icon's centre in direction (dx, dy).
void Arrow(QPainter& p, int dx, int dy) {
    // Coordinates assume the 20 x 20 pixmap with its centre at (10, 10). For (1, 0) the shaft runs
    // from (4, 10) to the tip (17, 10). The head is the triangle (17, 10), (13, 6), (13, 14): back
    // is 4 px behind the tip, and side is the direction turned a quarter turn, 4 px long.
    const QPointF c(10, 10);
    const QPointF tip = c + QPointF(dx * 7, dy * 7);
    const QPointF tail = c - QPointF(dx * 6, dy * 6);
    p.drawLine(tail, tip);
    const QPointF side(dy * 4.0, -dx * 4.0);
    const QPointF back = tip - QPointF(dx * 4.0, dy * 4.0);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    // The head is filled with the pen's colour so it matches the shaft.
    p.fillPath(head, p.pen().color());
}

QPixmap DrawIcon(int kind) {
    QPixmap pixmap(kIconSize, kIconSize);
    // A transparent fill means only the strokes cover the row background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Delays are grey, key edges orange and blue, moves green.
    static const std::array<QColor, 7> colours = {
        QColor(170, 176, 186), QColor(236, 140, 52), QColor(80, 160, 236), QColor(96, 200, 120),
        QColor(96, 200, 120),  QColor(96, 200, 120), QColor(96, 200, 120)};
    // kind indexes the array unchecked, so it must be 0..6; MacroEventIcon only calls this with
    // those values.
    const QColor colour = colours[static_cast<std::size_t>(kind)];
    p.setPen(QPen(colour, 2));
    switch (kind) {
    case 0: // a clock
        p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        p.drawLine(QPointF(10, 10), QPointF(10, 5));
        p.drawLine(QPointF(10, 10), QPointF(14, 12));
        break;
    case 1: // a key going down
    case 2: // and coming up
        p.drawRoundedRect(QRectF(3, 3, 14, 14), 3, 3);
        p.setPen(QPen(colour, 1.6));
        // Kind 1 points the arrow down (dy 1) and kind 2 up; the thinner pen keeps it inside the
        // key outline.
        Arrow(p, 0, kind == 1 ? 1 : -1);
        break;
    case 3:
        Arrow(p, 1, 0);
        break;
    case 4:
        Arrow(p, -1, 0);
        break;
    case 5:
        Arrow(p, 0, 1);
        break;
    case 6:
        Arrow(p, 0, -1);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace

const QPixmap& MacroEventIcon(int kind) {
    // Built on the first call and kept for the program's life; every call returns a reference into
    // this array.
    static const std::array<QPixmap, 7> icons = [] {
        std::array<QPixmap, 7> all;
        for (int k = 0; k < 7; ++k)
            all[static_cast<std::size_t>(k)] = DrawIcon(k);
        return all;
    }();
    static const QPixmap none;
    // Any other kind gets an empty pixmap, which MacroEventDelegate does not paint.
    return kind >= 0 && kind < 7 ? icons[static_cast<std::size_t>(kind)] : none;
}

void MacroNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    // The selected name is painted on a fixed green with black text, whatever the layout colours
    // are.
    painter->fillRect(option.rect, selected ? QColor(0, 255, 0) : back_);
    painter->setPen(selected ? QColor(Qt::black) : text_);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(kNameTextLeft, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}

QSize MacroNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // Only the height comes from here, from row_; the width is the base delegate's.
    return {QStyledItemDelegate::sizeHint(option, index).width(), row_};
}

void MacroEventDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const std::string line = index.data().toString().toStdString();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->fillRect(option.rect, selected ? selected_ : back_);
    const QRect r = option.rect;
    const QPixmap& icon = MacroEventIcon(MacroRowIcon(line));
    if (!icon.isNull())
        painter->drawPixmap(QRect(r.left(), r.top(), r.height(), r.height()), icon);
    painter->setPen(text_);
    painter->setFont(option.font);
    painter->drawText(r.adjusted(kEventTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      QString::fromStdString(MacroRowText(line)));
    painter->restore();
}

QSize MacroEventDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

} // namespace orln7a
