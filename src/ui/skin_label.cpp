/*
 * Reports left-button press and click and pointer entry and exit as signals, and puts off decoding
 * artwork until the label is on screen. ShowArt sizes the label from the picture's header at once.
 * While the label is hidden it only records the name in pendingArt_, and the first showEvent or
 * paintEvent hands that name to TakePendingArt, which decodes and sets the pixmap. SetBox stores a
 * fill and border in box_, which paintEvent draws before QLabel paints the caption or picture.
 */
#include "ui/skin_label.h"

#include "ui/skin_frame.h"
#include "ui/skin_images.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace orln7a {

SkinLabel::SkinLabel(const QString& objectName, QWidget* parent) : QLabel(parent) {
    setObjectName(objectName);
}

void SkinLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed(event);
    QLabel::mousePressEvent(event);
}

void SkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the left button is released inside the label, so pressing and then
    // dragging off the label emits pressed but never clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void SkinLabel::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void SkinLabel::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}

void SkinLabel::ShowArt(const QString& art) {
    const QSize size = SkinImageSize(art);
    // A name that is not built in has an invalid size and takes SkinPixmap's null pixmap at once.
    // Either way, immediate art drops any name still waiting, so an older pending picture can
    // never replace it later.
    if (!size.isValid() || isVisible()) {
        pendingArt_.clear();
        setPixmap(SkinPixmap(art));
    } else {
        pendingArt_ = art;
    }
    // Because the size comes from the header, a hidden label already has its final size before
    // anything is decoded.
    if (size.isValid())
        resize(size);
}

void SkinLabel::SetTextColour(const QColor& colour) {
    QPalette p = palette();
    // An explicitly set palette that already has this colour in both the Active and Disabled
    // groups is left alone, so repeating the same colour does not call setPalette again.
    if (testAttribute(Qt::WA_SetPalette) &&
        p.color(QPalette::Active, QPalette::WindowText) == colour &&
        p.color(QPalette::Disabled, QPalette::WindowText) == colour)
        return;
    p.setColor(QPalette::All, QPalette::WindowText, colour);
    p.setColor(QPalette::All, QPalette::Text, colour);
    setPalette(p);
}

void SkinLabel::SetBox(const QColor& fill, const QColor& border) {
    box_.Set(*this, fill, border);
}

void SkinLabel::TakePendingArt() {
    if (pendingArt_.isEmpty())
        return;
    // The name is cleared before decoding, so later show or paint events find nothing pending and
    // decode nothing more.
    const QString art = std::exchange(pendingArt_, QString());
    setPixmap(SkinPixmap(art));
}

void SkinLabel::showEvent(QShowEvent* event) {
    TakePendingArt();
    QLabel::showEvent(event);
}

void SkinLabel::paintEvent(QPaintEvent* event) {
    // A window drawn without being shown (grab) paints its labels all the same.
    TakePendingArt();
    // See-through as the label is, a fill it is given (a hovered menu entry, a ruler mark)
    // shows under its caption or picture.
    box_.Paint(*this);
    QLabel::paintEvent(event);
}

} // namespace orln7a
