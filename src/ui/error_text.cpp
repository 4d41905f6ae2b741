/*
 * Turns an Error into the text the user reads: empty for quiet errors, the language text when the
 * error carries a key, and otherwise its detail made into a sentence.
 */
#include "ui/error_text.h"

namespace orln7a {

QString ErrorText(const Error& error, const std::function<QString(const QString& key)>& text) {
    if (error.quiet)
        return {};
    if (!error.key.empty())
        return text(QString::fromStdString(error.key));
    // For example, the detail "port closed" becomes "Port closed.", while a detail that already
    // ends in a full stop gets no second one.
    QString sentence = QString::fromStdString(error.detail);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith('.'))
        sentence += '.';
    return sentence;
}

} // namespace orln7a
