#include "macros/macro_dialogs.h"

#include "oem/language.h"
#include "ui/numeric_edit.h"

#include <QLineEdit>

namespace orln7a {

namespace {

SkinDialog::Texts TextsFor(const LanguageLookup& language, const char* title) {
    auto text = [&](const char* key) { return QString::fromStdString(language.Text(key)); };
    return {text(title), text("Str511"), text("Str512")};
}

// Confirm hands the text over and closes; Clear empties the edit.
void Wire(SkinDialog* dialog, TextDone done) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &SkinDialog::confirmed, dialog, [dialog, done = std::move(done)] {
        const std::string text = dialog->edit()->text().toStdString();
        dialog->close();
        if (done)
            done(text);
    });
    QObject::connect(dialog, &SkinDialog::cleared, dialog, [dialog] {
        dialog->edit()->clear();
        dialog->edit()->setFocus();
    });
}

} // namespace

TForm3::TForm3(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
               const LanguageLookup& language, TextDone done)
    : SkinDialog(mainWindow, "TForm3", "Edt_MacroName", layout, fontFamily,
                 TextsFor(language, "Str510")) {
    edit()->setMaxLength(kMaxNameLength);
    Wire(this, std::move(done));
}

TForm6::TForm6(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
               const LanguageLookup& language, TextDone done)
    : SkinDialog(mainWindow, "TForm6", "Edt_EditTime", layout, fontFamily,
                 TextsFor(language, "Str521")) {
    BindNumericEdit(edit(), {0, 2040, 0}, this);
    Wire(this, std::move(done));
}

TForm7::TForm7(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
               const LanguageLookup& language, TextDone done)
    : SkinDialog(mainWindow, "TForm7", "Edt_EditTime", layout, fontFamily,
                 TextsFor(language, "Str523")) {
    BindNumericEdit(edit(), {-128, 127, 0}, this);
    Wire(this, std::move(done));
}

} // namespace orln7a
