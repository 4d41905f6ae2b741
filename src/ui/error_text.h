#pragma once

// What the user reads for a failure: the language table's text when the error names one, and
// otherwise its English explanation written as a sentence (file name and cause). Quiet errors
// read as nothing.

#include "common/result.h"

#include <QString>

#include <functional>

namespace orln7a {

QString ErrorText(const Error& error, const std::function<QString(const QString& key)>& text);

} // namespace orln7a
