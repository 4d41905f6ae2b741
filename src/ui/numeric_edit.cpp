/*
 * Binds a QLineEdit to a text rule. The digit validator limits what can be typed, and both
 * textEdited and editingFinished run the apply function. Its result is written back only when it
 * differs from the box, and under a signal blocker, so writing the text back does not trigger the
 * handlers again. The second overload uses NormaliseNumericText with the range as its rule.
 */
#include "ui/numeric_edit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace orln7a {

namespace {

void Run(QLineEdit* edit, const NumericApply& apply) {
    const QString shown = QString::fromStdString(apply(edit->text().toStdString()));
    // Text the rule leaves unchanged is not set again, so the box and its cursor stay as the user
    // left them.
    if (shown != edit->text())
        SetNumericText(edit, shown.toStdString());
}

} // namespace

void BindNumericEdit(QLineEdit* edit, const NumericRange& range, const QObject* owner,
                     NumericApply apply) {
    if (edit == nullptr)
        return;
    // A minus sign is allowed only when the range's low end is below zero.
    SetDigitFilter(edit, range.low < 0);
    // With owner as the context object, Qt drops both connections when owner is destroyed.
    QObject::connect(edit, &QLineEdit::textEdited, owner, [edit, apply] { Run(edit, apply); });
    QObject::connect(edit, &QLineEdit::editingFinished, owner, [edit, apply] { Run(edit, apply); });
}

void BindNumericEdit(QLineEdit* edit, const NumericRange& range, const QObject* owner) {
    BindNumericEdit(edit, range, owner,
                    [range](std::string_view text) { return NormaliseNumericText(text, range); });
}

void SetDigitFilter(QLineEdit* edit, bool allowMinus) {
    if (edit == nullptr)
        return;
    const QString pattern = allowMinus ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    // The validator is parented to the edit, which owns and deletes it. Each call installs a new
    // one.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

void SetNumericText(QLineEdit* edit, const std::string& text) {
    if (edit == nullptr)
        return;
    // The blocker keeps the signals setText emits, such as textChanged, from reaching listeners
    // while the text is replaced.
    const QSignalBlocker block(edit);
    edit->setText(QString::fromStdString(text));
}

} // namespace orln7a
