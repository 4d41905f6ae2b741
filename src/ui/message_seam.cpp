/*
 * Provides the default DialogSeam, backed by Qt's real dialogs. A file-scope RealDialogs object is
 * the fallback, and current points at whichever seam is in use. Dialogs hands out that seam, and
 * SetDialogs replaces it, with nullptr falling back to the real dialogs.
 */
#include "ui/message_seam.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace orln7a {

namespace {

class RealDialogs final : public DialogSeam {
public:
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
        // The object name lets stylesheets and lookups by name find this box.
        box.setObjectName("FormMessagDialog");
        // The box takes the parent's font, so the message matches the window's display set.
        // Without a parent it keeps the default font.
        if (parent != nullptr)
            box.setFont(parent->font());
        // The skin's colours: graphite sheet, light text, the accent on the button.
        box.setStyleSheet("QMessageBox{background-color:rgb(30,33,38);}"
                          "QMessageBox QLabel{color:rgb(222,226,232);min-width:260px;}"
                          "QPushButton{color:rgb(222,226,232);background-color:rgb(46,50,56);"
                          "border:1px solid rgb(255,92,40);padding:4px 18px;}"
                          "QPushButton:hover{background-color:rgb(70,74,80);}");
        // exec runs a modal loop and returns only once the box is closed.
        box.exec();
    }
    QString AskOpenFileName(QWidget* parent, const QString& filter) override {
        // The caption and start folder are left empty, so Qt chooses its own.
        return QFileDialog::getOpenFileName(parent, {}, {}, filter);
    }
    QString AskSaveFileName(QWidget* parent, const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, {}, {}, filter);
    }
    QColor AskColour(QWidget* parent, const QColor& initial) override {
        return QColorDialog::getColor(initial, parent);
    }
};

RealDialogs realDialogs;
DialogSeam* current = &realDialogs;

} // namespace

DialogSeam& Dialogs() {
    return *current;
}

void SetDialogs(DialogSeam* seam) {
    // A null seam restores the real dialogs, so current never holds nullptr.
    current = seam != nullptr ? seam : &realDialogs;
}

} // namespace orln7a
