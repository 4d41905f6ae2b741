#pragma once

// The glue of every numeric edit box: keys other than digits (and a leading minus where the
// range goes below 0) are not taken, and each change is replaced by what the rule makes of it,
// so out-of-range text becomes the nearest allowed value instead of being refused.

#include "image/holder_text.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QObject;

namespace orln7a {

// `apply` takes the text the user left in the box and returns what the box shows; it is where
// the page writes the value into the store. Runs on every change and again on leaving the box,
// for as long as `owner` (the page that `apply` works on) lives: a box that loses the focus
// while the window is taken down does not reach a page that is gone.
using NumericApply = std::function<std::string(std::string_view text)>;

void BindNumericEdit(QLineEdit* edit, const NumericRange& range, const QObject* owner,
                     NumericApply apply);

// A box whose text only follows the rule: what it holds is read when it is needed.
void BindNumericEdit(QLineEdit* edit, const NumericRange& range, const QObject* owner);

// The keys a numeric box takes: digits, and a leading minus when `allowMinus`.
void SetDigitFilter(QLineEdit* edit, bool allowMinus);

// Sets the box's text without running its rule.
void SetNumericText(QLineEdit* edit, const std::string& text);

} // namespace orln7a
