#pragma once

// How the macro page's two lists draw their rows. The names of the library: the selected row on
// green, the others on the list colour of the layout. The events of a macro: a 20 x 20 icon for
// the event's kind, then the event as the user reads it ("A", "120 ms", "X-Axis  12"), the
// selected row on the layout's macro colour. The event list's items hold the stored lines; the
// delegate turns each into its row.

#include <QColor>
#include <QStyledItemDelegate>

namespace orln7a {

class MacroNameDelegate : public QStyledItemDelegate {
public:
    MacroNameDelegate(QObject* parent, int rowHeight)
        : QStyledItemDelegate(parent), row_(rowHeight) {}
    void SetLook(const QColor& text, const QColor& back, int rowHeight) {
        text_ = text;
        back_ = back;
        row_ = rowHeight;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int row_;
    QColor text_{Qt::white};
    QColor back_{Qt::black};
};

class MacroEventDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 20;
    explicit MacroEventDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    void SetColours(const QColor& text, const QColor& back, const QColor& selected) {
        text_ = text;
        back_ = back;
        selected_ = selected;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QColor text_{Qt::white};
    QColor back_{Qt::black};
    QColor selected_{Qt::darkBlue};
};

// The icon of an event kind (0..6), drawn once and kept.
const QPixmap& MacroEventIcon(int kind);

} // namespace orln7a
