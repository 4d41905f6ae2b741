#pragma once

// What the scenario runner does to widgets, as a user's pointer and keyboard would: finding a
// widget by objectName in any window, describing it in one line, clicks and drags, keys,
// typing and choosing items.

#include <QEvent>
#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orln7a {

// The widget called `name` in any top-level window: the window in front (a modal dialog or a
// popup) first, then the others; a visible one before a hidden one of the same name.
QWidget* FindWidgetNamed(const QString& name);

// Line breaks as the two characters "\n", so that a text takes one line of output.
QString OneLine(const QString& text);

// "NAME: text [checked] [hidden] [disabled] value=N art=A rect=X,Y,W,H": the caption or text
// (a list's rows joined by " | "), the flags that apply, the value of a slider, combo box,
// spin box or list (its current row), the artwork `art` when given, and the place in its
// top-level window.
QString DescribeWidget(const QWidget* w, const QString& art = {});

// The pointer. Events go to the widget under the point in the named widget's window (the
// named widget, or whatever covers it there), and while a button is held, to the widget that
// took the press, as the window system delivers them.
class Pointer {
public:
    void Press(QWidget* w, QPoint at, Qt::MouseButton button);
    void Move(QWidget* w, QPoint at);
    void Release(QWidget* w, QPoint at, Qt::MouseButton button);
    // Press and release; a right click then asks for the context menu.
    void Click(QWidget* w, QPoint at, Qt::MouseButton button);
    // The pointer comes to rest on the widget: the widget it was on before is left, this one
    // is entered and the pointer moves over it.
    void Hover(QWidget* w, QPoint at);

private:
    void Send(QWidget* w, QPoint at, QEvent::Type type, Qt::MouseButton button);

    QPointer<QWidget> grabber_;
    QPointer<QWidget> hovered_;
    Qt::MouseButtons buttons_;
};

// A key press and release per key combination of `keys`, sent to `w`.
void SendKeys(QWidget* w, const QKeySequence& keys);

// Replaces the text of an edit (a line edit, a spin box, an editable combo box) as a user
// would: select all and delete, one key per character, then leave it, so that it finishes
// the edit. An empty result, or the reason it cannot.
QString TypeInto(QWidget* w, const QString& text);

// Picks the item showing `text` in a combo box (made current, then activated) or a list widget
// (clicked with the pointer). An empty result, or the reason it cannot.
QString ChooseItem(QWidget* w, const QString& text, Pointer& pointer);

} // namespace orln7a
