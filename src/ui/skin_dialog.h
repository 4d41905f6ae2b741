#pragma once

// The one skinned dialog behind every small input window (assembly key, one key, macro name,
// delay, value): borderless, shaped by the colour key of its background "MSG", above every
// window, centred over the main window. A title, one edit with centred text, a confirm and a
// clear button and a close button, placed by the display set's layout table; a dialog adds
// what else it needs. It opens without blocking (the main window stays locked behind it) and
// reports its buttons as signals.

#include "oem/dialog_layout.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QKeyEvent;
class QLineEdit;

namespace orln7a {

class SkinLabel;

class SkinDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title, confirm, clear;
    };
    // `name` is the dialog's objectName ("TForm2"), `editName` its edit's ("Edt_Assembly");
    // `drop` moves it that many pixels below the main window's centre.
    SkinDialog(QWidget* mainWindow, const QString& name, const QString& editName,
               const DialogLayout& layout, const QString& fontFamily, const Texts& texts,
               int drop = 0);

    QLineEdit* edit() const { return edit_; }
    // A check box with its caption at a place of the layout.
    QCheckBox* AddCheck(const QString& name, const QString& caption, PixelPoint at);
    // Shows the dialog over the main window, focus in the edit.
    void Open();

signals:
    void confirmed();
    void cleared();

protected:
    // Key presses reach the dialog before its controls; true: the key is taken.
    virtual bool KeyDown(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SkinLabel* AddButton(const QString& name, const QString& art, const QString& over,
                         const QString& down, PixelPoint at, const QString& caption);

    QWidget* mainWindow_;
    const DialogLayout layout_;
    const int drop_;
    QLineEdit* edit_ = nullptr;
};

} // namespace orln7a
