#pragma once

#include <QColor>
#include <QFrame>

class QPainter;
class QWidget;

namespace orln7a {

// The box a skinned control may wear under its contents: the fill covers the whole rectangle,
// then a 1-px border runs along its edge. An invalid colour leaves that part out.
void PaintSkinBox(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& border);

// The fill and border a control wears, painted under its contents.
class SkinBox {
public:
    // Takes new colours and repaints `owner`, whose contents keep off the border pixels.
    void Set(QWidget& owner, const QColor& fill, const QColor& border);
    // Call first in the owner's paint event.
    void Paint(QWidget& owner) const;

private:
    QColor fill_, border_;
};

// A plain coloured rectangle (`cs_...`) or container (`Pnl_...`, `Gb_...`). It paints its own
// fill and border rather than take them from its palette, so its colours never pass to the
// controls inside it.
class SkinFrame : public QFrame {
    Q_OBJECT
public:
    explicit SkinFrame(const QString& objectName, QWidget* parent);

    // Invalid colours: no fill, no border.
    void SetBox(const QColor& fill, const QColor& border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SkinBox box_;
};

} // namespace orln7a
