/*
 * Builds the two key capture dialogs on SkinDialog. Each forwards key presses to its capture
 * object and shows the capture's text in the dialog's edit. On confirm, each reads the capture's
 * result, closes itself and then passes the result to its `done` callback. TForm2 also has four
 * modifier check boxes whose toggles feed the same capture; its Clear unchecks them and calls
 * `cleared`. Both dialogs are deleted when closed.
 */
#include "keys/key_capture_dialogs.h"

#include "keys/platform_keys.h"
#include "oem/language.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace orln7a {

namespace {

// The assembly key dialog sits this much lower than the main window's centre.
constexpr int kAssemblyDrop = 40;

// Language texts come as std::string and are converted here for the Qt widgets.
QString Text(const LanguageLookup& language, const char* key) {
    return QString::fromStdString(language.Text(key));
}

} // namespace

// The platform table gets the native scan code, the Qt key and whether the keypad modifier is set.
int VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOfKeyEvent(static_cast<int>(event.nativeScanCode()), event.key(),
                                event.modifiers().testFlag(Qt::KeypadModifier));
}

TForm2::TForm2(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
               const LanguageLookup& language, std::function<void(const AssemblyKeyResult&)> done,
               std::function<void()> cleared)
    : SkinDialog(mainWindow, "TForm2", "Edt_Assembly", layout, fontFamily,
                 {Text(language, "Str500"), Text(language, "Str501"), Text(language, "Str502")},
                 kAssemblyDrop) {
    // Closing deletes the dialog, so no caller may keep its pointer once the dialog has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    static const std::array<std::pair<const char*, const char*>, 4> kBoxes = {
        {{"CB_Ctrl", "Ctrl"}, {"CB_Shift", "Shift"}, {"CB_Alt", "Alt"}, {"CB_Win", "Win"}}};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        // The index i, in the order Ctrl, Shift, Alt, Win, is both the layout slot and the
        // ModifierBox value cast below, so kBoxes must keep that enum's order.
        QCheckBox* box = AddCheck(kBoxes[i].first, kBoxes[i].second, layout.modifiers[i]);
        boxes_[i] = box;
        // A toggle updates the capture and the shown text, then gives focus back to the edit.
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
            capture_.SetBox(static_cast<ModifierBox>(i), checked);
            ShowText();
            edit()->setFocus();
        });
    }
    // The result is copied out before close(), so `done` gets a value that does not depend on the
    // dialog still existing.
    connect(this, &SkinDialog::confirmed, this, [this, done = std::move(done)] {
        const AssemblyKeyResult result = capture_.Confirm();
        close();
        if (done)
            done(result);
    });
    connect(this, &SkinDialog::cleared, this, [this, cleared = std::move(cleared)] {
        // The blocker keeps setChecked(false) from firing the toggled handler, which would
        // otherwise update the capture and text once for each box.
        for (QCheckBox* box : boxes_) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        capture_.Clear();
        ShowText();
        if (cleared)
            cleared();
        edit()->setFocus();
    });
}

void TForm2::ShowText() {
    edit()->setText(QString::fromStdString(capture_.text()));
}

bool TForm2::KeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    // Only Shift, Ctrl and Alt are taken from the event; the Win state comes from its check box
    // alone.
    HeldModifiers held;
    held.shift = m.testFlag(Qt::ShiftModifier);
    held.ctrl = m.testFlag(Qt::ControlModifier);
    held.alt = m.testFlag(Qt::AltModifier);
    capture_.KeyDown(VirtualKeyOf(*event), held);
    ShowText();
    // Every key is the dialog's: the edit never types it.
    return true;
}

// capture_ is built with `kind`, which decides what sort of event line the captured key becomes.
TForm5::TForm5(QWidget* mainWindow, const DialogLayout& layout, const QString& fontFamily,
               const LanguageLookup& language, KeyLineKind kind,
               std::function<void(const OneKeyResult&)> done)
    : SkinDialog(mainWindow, "TForm5", "Edt_EditKey", layout, fontFamily,
                 {Text(language, "Str520"), Text(language, "Str511"), Text(language, "Str512")}),
      capture_(kind) {
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &SkinDialog::confirmed, this, [this, done = std::move(done)] {
        const OneKeyResult result = capture_.Confirm();
        close();
        if (done)
            done(result);
    });
    // Unlike TForm2, Clear here empties the capture and the edit and runs no callback.
    connect(this, &SkinDialog::cleared, this, [this] {
        capture_.Clear();
        edit()->clear();
    });
}

// The edit shows only the capture's text and never the typed key, because the key is always
// consumed.
bool TForm5::KeyDown(QKeyEvent* event) {
    capture_.KeyDown(VirtualKeyOf(*event));
    edit()->setText(QString::fromStdString(capture_.text()));
    return true;
}

} // namespace orln7a
