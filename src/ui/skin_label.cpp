#include "ui/skin_label.h"

#include "ui/skin_images.h"

#include <QMouseEvent>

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
    if (!size.isValid() || isVisible()) {
        pendingArt_.clear();
        setPixmap(SkinPixmap(art));
    } else {
        pendingArt_ = art;
    }
    if (size.isValid())
        resize(size);
}

void SkinLabel::TakePendingArt() {
    if (pendingArt_.isEmpty())
        return;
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
    QLabel::paintEvent(event);
}

} // namespace orln7a
