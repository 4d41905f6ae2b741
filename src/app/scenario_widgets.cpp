/*
 * Drives Qt widgets by building events and handing them straight to QApplication::sendEvent, so
 * each step is delivered before the call returns. FindWidgetNamed searches the front windows
 * first, and DescribeWidget turns a widget into one line of output. A Pointer object must be kept
 * across steps: it remembers the widget that took a press and the buttons held, so a press, moves
 * and a release stay with one widget, and it remembers the hovered widget so that leave and enter
 * events pair up. SendKeys and TypeInto send a press and a release per key, and ChooseItem either
 * sets a combo box directly or clicks a list row through the Pointer.
 */
#include "app/scenario_widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <optional>

namespace orln7a {

namespace {

// findChildren searches the whole tree. The window itself goes first when it carries the name.
// With visibleOnly false, the first candidate is returned even if it is hidden.
QWidget* FindIn(QWidget* window, const QString& name, bool visibleOnly) {
    if (window == nullptr)
        return nullptr;
    QList<QWidget*> candidates = window->findChildren<QWidget*>(name);
    if (window->objectName() == name)
        candidates.prepend(window);
    for (QWidget* w : candidates)
        if (!visibleOnly || w->isVisible())
            return w;
    return nullptr;
}

// The widget that receives a pointer event at `at` (relative to `w`).
QWidget* WidgetAt(QWidget* w, QPoint at) {
    QWidget* window = w->window();
    // childAt is null where no child covers the point, so the window's own area falls back to the
    // window.
    QWidget* under = window->childAt(w->mapTo(window, at));
    return under != nullptr ? under : window;
}

// The text a key produces, as the keyboard layout would give it.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl, Alt and Meta combinations carry no text, so widgets treat them as shortcuts instead of
    // inserting a character.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return "\r";
    if (key == Qt::Key_Tab)
        return "\t";
    // Key_A to Key_Z equal the codes of 'A' to 'Z', so with Shift the key code is the letter.
    // Without Shift, Key_B minus Key_A plus 'a' gives 'b'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(modifiers & Qt::ShiftModifier ? key : key - Qt::Key_A + 'a');
    // Other printable ASCII keys have codes equal to their character, for example Key_Space is '
    // '.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QChar(key);
    return {};
}

void SendKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// The key a character is typed with.
int KeyOf(QChar c) {
    // Only lowercase letters need mapping; uppercase letters and other printable ASCII already
    // equal their key codes. Anything else is Key_unknown, but TypeInto still sends the character
    // as the event text.
    if (c.unicode() >= 'a' && c.unicode() <= 'z')
        return Qt::Key_A + (c.unicode() - 'a');
    if (c.unicode() >= 0x20 && c.unicode() <= 0x7e)
        return c.unicode();
    return Qt::Key_unknown;
}

} // namespace

QWidget* FindWidgetNamed(const QString& name) {
    QList<QWidget*> windows;
    windows << QApplication::activePopupWidget() << QApplication::activeModalWidget()
            << QApplication::activeWindow();
    windows << QApplication::topLevelWidgets();
    // The visibility pass is the outer loop, so a visible match in any window beats a hidden one
    // in the front window. Null entries, for an absent popup or modal, yield nothing in FindIn.
    for (const bool visibleOnly : {true, false})
        for (QWidget* window : windows)
            if (QWidget* w = FindIn(window, name, visibleOnly))
                return w;
    return nullptr;
}

QString OneLine(const QString& text) {
    QString out = text;
    // "\r\n" is replaced first so that it becomes one "\n" marker, not two.
    out.replace("\r\n", "\\n").replace('\r', "\\n").replace('\n', "\\n");
    return out;
}

QString DescribeWidget(const QWidget* w, const QString& art) {
    QString text;
    std::optional<int> value;
    // The first matching branch sets the text. A window that is also a label reports the label's
    // text, not its title.
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        text = rows.join(" | ");
        // With no current row, currentRow is -1 and is printed as value=-1.
        value = list->currentRow();
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        text = edit->text();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        text = combo->currentText();
        value = combo->currentIndex();
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(w)) {
        text = spin->text();
        value = spin->value();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        text = group->title();
    } else if (w->isWindow()) {
        text = w->windowTitle();
    }
    // This check sits outside the chain, so it applies to sliders, which match no branch above.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
        value = slider->value();

    QString line = w->objectName() + ":";
    if (!text.isEmpty())
        line += " " + OneLine(text);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isChecked())
        line += " [checked]";
    if (!w->isVisible())
        line += " [hidden]";
    if (!w->isEnabled())
        line += " [disabled]";
    if (value)
        line += QString(" value=%1").arg(*value);
    if (!art.isEmpty())
        line += " art=" + art;
    // A window is its own frame of reference, so its rect starts at 0,0.
    const QPoint p = w->isWindow() ? QPoint(0, 0) : w->mapTo(w->window(), QPoint(0, 0));
    line += QString(" rect=%1,%2,%3,%4").arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
    return line;
}

void Pointer::Send(QWidget* w, QPoint at, QEvent::Type type, Qt::MouseButton button) {
    QWidget* window = w->window();
    const QPoint inWindow = w->mapTo(window, at);
    // While a button is held the widget that took the press gets everything.
    QWidget* target = grabber_ ? grabber_.data() : WidgetAt(w, at);
    const QPointF local = target->mapFrom(window, inWindow);
    const QPointF global = window->mapToGlobal(inWindow);
    if (type == QEvent::MouseButtonPress) {
        buttons_ |= button;
        grabber_ = target;
    } else if (type == QEvent::MouseButtonRelease) {
        buttons_ &= ~button;
        if (buttons_ == Qt::NoButton)
            grabber_.clear();
    }
    QMouseEvent event(type, local, QPointF(inWindow), global, button, buttons_,
                      QApplication::keyboardModifiers());
    QApplication::sendEvent(target, &event);
    // The target was chosen before the grab was cleared, so the context menu request goes to the
    // widget that took the press.
    if (type == QEvent::MouseButtonRelease && button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
        QApplication::sendEvent(target, &menu);
    }
}

void Pointer::Press(QWidget* w, QPoint at, Qt::MouseButton button) {
    Send(w, at, QEvent::MouseButtonPress, button);
}

void Pointer::Move(QWidget* w, QPoint at) {
    Send(w, at, QEvent::MouseMove, Qt::NoButton);
}

void Pointer::Release(QWidget* w, QPoint at, Qt::MouseButton button) {
    Send(w, at, QEvent::MouseButtonRelease, button);
}

void Pointer::Click(QWidget* w, QPoint at, Qt::MouseButton button) {
    Press(w, at, button);
    // The press may have closed the widget's window or deleted the widget.
    QPointer<QWidget> alive = w;
    if (alive) {
        Release(w, at, button);
    } else {
        // Without a release, the grab and held buttons would stay set and send later events to the
        // old grab, so both are reset.
        grabber_.clear();
        buttons_ = Qt::NoButton;
    }
}

// Leave and Enter are sent only when the target changes, so repeated hovers on one widget are
// plain moves. hovered_ is a QPointer, so no Leave goes to a deleted widget.
void Pointer::Hover(QWidget* w, QPoint at) {
    QWidget* target = WidgetAt(w, at);
    if (hovered_ != target) {
        if (hovered_) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(hovered_, &leave);
        }
        QWidget* window = w->window();
        const QPoint inWindow = w->mapTo(window, at);
        QEnterEvent enter(target->mapFrom(window, inWindow), QPointF(inWindow),
                          window->mapToGlobal(QPointF(inWindow)));
        QApplication::sendEvent(target, &enter);
        hovered_ = target;
    }
    // Goes through Send with no button, so a hover while a button is held goes to the grabbing
    // widget.
    Move(w, at);
}

void SendKeys(QWidget* w, const QKeySequence& keys) {
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination combination = keys[i];
        const int key = combination.key();
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        // For example "Ctrl+S" gives Key_S with ControlModifier and no text.
        SendKey(w, key, modifiers, KeyText(key, modifiers));
    }
}

QString TypeInto(QWidget* w, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    // A combo box that is not editable has no line edit and answers "it takes no typing". The keys
    // go to `w`, not to the inner edit.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        edit = spin->findChild<QLineEdit*>();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    if (edit == nullptr)
        return "it takes no typing";
    if (edit->isReadOnly())
        return "it is read-only";
    w->setFocus(Qt::MouseFocusReason);
    // As a user replaces a text: select it all, and the first key typed replaces it (an edit
    // that fills itself when emptied never sees an empty text on the way).
    edit->selectAll();
    // Backspace is needed only to end up empty; an empty edit given empty text gets no keys at
    // all.
    if (text.isEmpty() && !edit->text().isEmpty())
        SendKey(w, Qt::Key_Backspace, Qt::NoModifier, {});
    for (const QChar c : text) {
        // Uppercase ASCII gets Shift, to match KeyText. For example "Ab" sends Key_A with Shift
        // and text "A", then Key_B with text "b".
        const bool upper = c.unicode() >= 'A' && c.unicode() <= 'Z';
        SendKey(w, KeyOf(c), upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
    // Leaving the edit finishes it, as clicking elsewhere would.
    if (w->hasFocus()) {
        w->clearFocus();
    } else {
        // If focus never arrived (for example, the window is not active), a FocusOut is sent by
        // hand so the edit still finishes.
        QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(w, &leave);
    }
    return {};
}

QString ChooseItem(QWidget* w, const QString& text, Pointer& pointer) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0)
            return "it has no item \"" + text + "\"";
        // The popup's click: the item becomes current, then the combo box reports it.
        combo->setCurrentIndex(index);
        // Both signals are emitted even when the item was already current, as picking it from the
        // popup would do.
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return {};
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        // Only the first matching item counts; if it is hidden, the step fails even when a later
        // duplicate is visible.
        if (items.isEmpty() || items.front()->isHidden())
            return "it has no item \"" + text + "\"";
        // Scrolling first puts the item's rect inside the viewport, so the click lands on it.
        list->scrollToItem(items.front());
        pointer.Click(list->viewport(), list->visualItemRect(items.front()).center(),
                      Qt::LeftButton);
        return {};
    }
    return "it is neither a combo box nor a list";
}

} // namespace orln7a
