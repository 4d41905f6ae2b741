#pragma once

#include "ui/skin_frame.h"

#include <QColor>
#include <QLabel>

namespace orln7a {

// The one widget behind every skinned control: an image (`Img_...`) or the transparent click
// label over it (`Btn_...`, `IB_...`). It reports pointer enter and leave, press and click, so
// each family's handlers can swap artwork.
class SkinLabel : public QLabel {
    Q_OBJECT
public:
    explicit SkinLabel(const QString& objectName, QWidget* parent);

    // Wears a built-in picture and takes its size. While the label is not on screen the
    // picture waits for the label to show, so what hidden pages and other display sets would
    // wear is never decoded.
    void ShowArt(const QString& art);

    // The colour of the caption, in every state of the window.
    void SetTextColour(const QColor& colour);
    // A fill and a 1-px border painted under the caption or picture (invalid colours: none);
    // a border keeps the caption off the edge pixels.
    void SetBox(const QColor& fill, const QColor& border);

signals:
    void pressed(QMouseEvent* event);
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TakePendingArt();

    QString pendingArt_;
    SkinBox box_;
};

} // namespace orln7a
