#pragma once

// The two key capture dialogs: the assembly key dialog (`TForm2`), which builds a keyboard code
// from one key and the modifier boxes for the selected button, and the one-key dialog (`TForm5`),
// which captures a single key as a macro event line. Both are the skinned dialog with their own
// controls; what they do with keys is in assembly_key.h and one_key.h.

#include "keys/assembly_key.h"
#include "keys/one_key.h"
#include "ui/skin_dialog.h"

#include <array>
#include <functional>

class QCheckBox;

namespace orln7a {

class LanguageLookup;

// The virtual key of a key event, from the platform's key table.
int VirtualKeyOf(const QKeyEvent& event);

class TForm2 : public SkinDialog {
    Q_OBJECT
public:
    // `done` gets the result when the user confirms; `cleared` runs on "Clear" (the main window
    // drops a result it was holding).
    TForm2(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
           const LanguageLookup& language, std::function<void(const AssemblyKeyResult&)> done,
           std::function<void()> cleared);

protected:
    bool KeyDown(QKeyEvent* event) override;

private:
    void ShowText();

    AssemblyKeyCapture capture_;
    std::array<QCheckBox*, 4> boxes_{};
};

class TForm5 : public SkinDialog {
    Q_OBJECT
public:
    TForm5(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
           const LanguageLookup& language, KeyLineKind kind,
           std::function<void(const OneKeyResult&)> done);

protected:
    bool KeyDown(QKeyEvent* event) override;

private:
    OneKeyCapture capture_;
};

} // namespace orln7a
