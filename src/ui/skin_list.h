#pragma once

#include <QColor>
#include <QListWidget>

namespace orln7a {

// A list of the skinned window (`LB_...`). It paints its own colours: the list's fill and 1-px
// border, and rows of a fixed height in their normal, pointed-at and selected colours. A style
// sheet would do the same, but the first one in the window loads Qt's whole style-sheet engine.
// A page that draws its rows itself sets its own item delegate; the list's box stays.
class SkinList : public QListWidget {
    Q_OBJECT
public:
    explicit SkinList(const QString& objectName, QWidget* parent);

    // The list's text colour, fill and border; an invalid colour leaves that part as it is.
    void SetBox(const QColor& text, const QColor& fill, const QColor& border);

    // Each row this tall (0: as tall as its text needs).
    void SetRowHeight(int height);
    // The room left of a row's text.
    void SetRowPadding(int left);
    // A row's text and fill; invalid: the list's text colour and no fill.
    void SetRowColours(const QColor& text, const QColor& back);
    // The row under the pointer and the selected row; invalid: as any other row.
    void SetHighlightColours(const QColor& text, const QColor& back);

    int rowHeight() const { return rowHeight_; }
    int rowPadding() const { return rowPadding_; }

protected:
    bool event(QEvent* event) override;

private:
    friend class SkinListRows;
    void Relayout();

    QColor fill_, border_;
    int rowHeight_ = 0;
    int rowPadding_ = 0;
    QColor rowText_, rowBack_, highText_, highBack_;
};

} // namespace orln7a
