#pragma once

// The three small input dialogs of the macro page: the macro name (`TForm3`), a delay time
// (`TForm6`) and a move value (`TForm7`). Each is the skinned dialog with its own title and
// edit rule; confirming hands the edit's text to `done` and closes, "Clear" empties the edit,
// the close button changes nothing. What the text means is the page's business.

#include "ui/skin_dialog.h"

#include <functional>
#include <string>

namespace orln7a {

class LanguageLookup;

using TextDone = std::function<void(const std::string& text)>;

class TForm3 : public SkinDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 16;
    TForm3(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
           const LanguageLookup& language, TextDone done);
};

class TForm6 : public SkinDialog {
    Q_OBJECT
public:
    TForm6(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
           const LanguageLookup& language, TextDone done);
};

class TForm7 : public SkinDialog {
    Q_OBJECT
public:
    TForm7(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
           const LanguageLookup& language, TextDone done);
};

} // namespace orln7a
