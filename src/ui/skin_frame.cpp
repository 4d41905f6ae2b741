/*
 * Paints an optional fill and 1-px border under a widget's contents. SkinBox holds the two colours
 * for an owner widget, and SkinFrame is a QFrame that owns one and paints it before the frame's
 * own drawing. An invalid or fully transparent colour switches that part off.
 */
#include "ui/skin_frame.h"

#include <QPainter>

namespace orln7a {

void PaintSkinBox(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& border) {
    if (rect.isEmpty())
        return;
    if (fill.isValid() && fill.alpha() > 0)
        painter.fillRect(rect, fill);
    if (!border.isValid() || border.alpha() == 0)
        return;
    // Each edge runs the full length, so a translucent border is denser at the corners.
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter.fillRect(QRect(x, y, w, 1), border);
    painter.fillRect(QRect(x, y + h - 1, w, 1), border);
    painter.fillRect(QRect(x, y, 1, h), border);
    painter.fillRect(QRect(x + w - 1, y, 1, h), border);
}

SkinFrame::SkinFrame(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
}

void SkinBox::Set(QWidget& owner, const QColor& fill, const QColor& border) {
    // The same colours again neither reset the margins nor cause a repaint.
    if (fill == fill_ && border == border_)
        return;
    fill_ = fill;
    border_ = border;
    // The border takes the edge pixels, as a drawn frame would.
    const int m = border_.isValid() ? 1 : 0;
    owner.setContentsMargins(m, m, m, m);
    owner.update();
}

void SkinBox::Paint(QWidget& owner) const {
    if (!fill_.isValid() && !border_.isValid())
        return;
    QPainter p(&owner);
    PaintSkinBox(p, owner.rect(), fill_, border_);
}

void SkinFrame::SetBox(const QColor& fill, const QColor& border) {
    box_.Set(*this, fill, border);
}

void SkinFrame::paintEvent(QPaintEvent* event) {
    box_.Paint(*this);
    // The box is painted first, so the frame's own drawing lands on top of it.
    QFrame::paintEvent(event);
}

} // namespace orln7a
