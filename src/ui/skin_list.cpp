#include "ui/skin_list.h"

#include "ui/skin_frame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include <algorithm>

namespace orln7a {

// Draws the rows of a SkinList in the list's row look.
class SkinListRows : public QStyledItemDelegate {
public:
    explicit SkinListRows(SkinList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const SkinList& l = *list_;
        // The style places and elides the text, past the padding.
        QStyleOptionViewItem row = option;
        row.rect.setLeft(row.rect.left() + l.rowPadding_);
        const bool own = l.highText_.isValid() || l.highBack_.isValid();
        const QStyle::State marks = QStyle::State_Selected | QStyle::State_MouseOver;
        const bool lit = own && option.state.testAnyFlags(marks);
        const QColor back = lit && l.highBack_.isValid() ? l.highBack_ : l.rowBack_;
        const QColor text = lit && l.highText_.isValid() ? l.highText_ : l.rowText_;
        if (back.isValid())
            painter->fillRect(option.rect, back);
        if (text.isValid())
            row.palette.setColor(QPalette::All, QPalette::Text, text);
        if (!own) {
            // Selected and focused rows as the style marks them.
            QStyledItemDelegate::paint(painter, row, index);
            return;
        }
        row.state &= ~(marks | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, row, index);
        if (option.state.testFlag(QStyle::State_HasFocus))
            PaintFocus(painter, row, option.state.testFlag(QStyle::State_Selected), text, back);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += list_->rowPadding_;
        if (list_->rowHeight_ > 0)
            size.setHeight(list_->rowHeight_);
        return size;
    }

private:
    // The style's mark of the current row in a focused list, in the colours of the row.
    void PaintFocus(QPainter* painter, const QStyleOptionViewItem& row, bool selected,
                    const QColor& text, const QColor& back) const {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(row);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        if (back.isValid())
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button,
                                             selected ? QPalette::Highlight : QPalette::Base})
                focus.palette.setColor(role, back);
        if (text.isValid())
            for (QPalette::ColorRole role :
                 {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                  selected ? QPalette::HighlightedText : QPalette::Text})
                focus.palette.setColor(role, text);
        focus.backgroundColor = focus.palette.color(
            row.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
            selected ? QPalette::Highlight : QPalette::Window);
        list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list_);
    }

    SkinList* list_;
};

SkinList::SkinList(const QString& objectName, QWidget* parent) : QListWidget(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new SkinListRows(this));
}

void SkinList::SetBox(const QColor& text, const QColor& fill, const QColor& border) {
    // The rows' text and the fill under them; the scroll bar keeps the window's colours.
    QPalette p = palette();
    const QPalette before = p;
    if (text.isValid())
        p.setColor(QPalette::All, QPalette::Text, text);
    if (fill.isValid())
        p.setColor(QPalette::All, QPalette::Base, fill);
    if (p != before)
        setPalette(p);
    if (fill.isValid())
        fill_ = fill;
    if (border.isValid() && border != border_) {
        border_ = border;
        // The frame only takes its width; the border is painted in its colour below.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    update();
}

void SkinList::SetRowHeight(int height) {
    height = std::max(0, height);
    if (height == rowHeight_)
        return;
    rowHeight_ = height;
    Relayout();
}

void SkinList::SetRowPadding(int left) {
    left = std::max(0, left);
    if (left == rowPadding_)
        return;
    rowPadding_ = left;
    Relayout();
}

void SkinList::SetRowColours(const QColor& text, const QColor& back) {
    rowText_ = text;
    rowBack_ = back;
    viewport()->update();
}

void SkinList::SetHighlightColours(const QColor& text, const QColor& back) {
    highText_ = text;
    highBack_ = back;
    // Hover events keep the row under the pointer marked, with or without mouse tracking.
    if (highText_.isValid() || highBack_.isValid())
        viewport()->setAttribute(Qt::WA_Hover);
    viewport()->update();
}

void SkinList::Relayout() {
    // The rows take their new size hints.
    doItemsLayout();
    viewport()->update();
}

bool SkinList::event(QEvent* event) {
    // The list's own paint event draws only its frame, which this list paints itself.
    if (event->type() == QEvent::Paint && (fill_.isValid() || border_.isValid())) {
        QPainter p(this);
        PaintSkinBox(p, rect(), fill_, border_);
        return true;
    }
    return QListWidget::event(event);
}

} // namespace orln7a
