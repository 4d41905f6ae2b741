// The macro page's event editing: edit and delete an event, and the insert panel.

#include "keys/key_capture_dialogs.h"
#include "macros/macro_dialogs.h"
#include "macros/macro_edits.h"
#include "macros/macro_page.h"
#include "oem/language_table.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "ui/numeric_edit.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace orln7a {

namespace {

// The choices of CB_Insert, in their order: Front and Back of a delay, a key, X and Y.
enum InsertItem {
    // The order matches CB_Insert's items: each Front choice is even and each Back choice odd,
    // which Btn_OKClick relies on with item % 2.
    kDelayFront = 0,
    kDelayBack,
    kKeyFront,
    kKeyBack,
    kXFront,
    kXBack,
    kYFront,
    kYBack,
};

// These are the insert panel's delay indicators and their click labels, shown only for the key
// choices.
const char* const kInsertOptionNames[] = {"LED_InsertRecDelay",  "IB_InsertRecDelay",
                                          "LED_InsertDelayTime", "IB_InsertDelayTime",
                                          "LED_InsertNoDelay",   "IB_InsertNoDelay"};

} // namespace

// --- editing and deleting ----------------------------------------------------------------------

void MacroPage::Btn_EditClick() {
    HidePopups();
    const int row = SelectedRow();
    // Edit does nothing without a selected macro or row, or while the insert panel is open.
    if (selected_ < 0 || row < 0 || inserting_)
        return;
    const DialogLayout& layout = ctx_.layout().dialogs.input;
    const QString font = ctx_.text("FontName");
    // When the dialog is confirmed, its text line replaces the event at row through ApplyEdit.
    auto edit = [this, row](const std::string& text) { ApplyEdit(row, text); };
    SkinDialog* dialog = nullptr;
    // The dialog is chosen by the kind of event at row; an event with no editor opens nothing.
    switch (EditorForEvent(lines_, row)) {
    case MacroEventEditor::None:
        return;
    case MacroEventEditor::Delay:
        dialog = new TForm6(&ctx_.window, layout, font, ctx_.language(), edit);
        break;
    case MacroEventEditor::Press:
    case MacroEventEditor::Release: {
        // EditorForEvent is asked again only to tell a press from a release for the key dialog.
        const KeyLineKind kind = EditorForEvent(lines_, row) == MacroEventEditor::Press
                                     ? KeyLineKind::Press
                                     : KeyLineKind::Release;
        dialog = new TForm5(&ctx_.window, layout, font, ctx_.language(), kind,
                            [edit](const OneKeyResult& key) { edit(key.line); });
        break;
    }
    case MacroEventEditor::XMove:
    case MacroEventEditor::YMove:
        dialog = new TForm7(&ctx_.window, layout, font, ctx_.language(), edit);
        break;
    }
    dialog_ = dialog;
    dialog->Open();
}

void MacroPage::ApplyEdit(int row, const std::string& text) {
    const MacroLines before = lines_;
    // Commit runs only when EditMacroEvent gives back a row to select, and it gets the lines as
    // they were before the edit.
    if (const auto selected = EditMacroEvent(lines_, row, text))
        Commit(before, *selected);
}

void MacroPage::Btn_DelClick() {
    HidePopups();
    const int row = SelectedRow();
    // Delete has the same guards as Edit.
    if (selected_ < 0 || row < 0 || inserting_)
        return;
    const MacroLines before = lines_;
    if (const auto selected = DeleteMacroEvent(lines_, row))
        Commit(before, *selected);
}

// --- the insert panel --------------------------------------------------------------------------

void MacroPage::Btn_InsertClick() {
    HidePopups();
    // Insert needs a selected macro and is ignored while the panel is already open.
    if (selected_ < 0 || inserting_)
        return;
    inserting_ = true;
    insertRow_ = SelectedRow();
    // The selected row and the top visible row are kept so that Cancel can restore both. On an
    // empty list indexAt gives row -1, which max turns into 0.
    insertTop_ = rows_ ? std::max(0, rows_->indexAt(QPoint(1, 1)).row()) : 0;
    if (insertChoice_) {
        // The blocker stops setCurrentIndex from calling the change handler; it is called once
        // below instead, so the panel is drawn even when the index was already kDelayFront.
        const QSignalBlocker quiet(insertChoice_);
        insertChoice_->setCurrentIndex(kDelayFront);
    }
    CB_InsertChange(kDelayFront);
}

void MacroPage::CB_InsertChange(int item) {
    // A key choice starts from recorded delays.
    if (item == kKeyFront || item == kKeyBack)
        options_.insertDelay = DelayMode::Recorded;
    RefreshOptions();
    RefreshInsertPanel();
}

void MacroPage::RefreshInsertPanel() {
    SkinControls& c = ctx_.controls;
    for (QWidget* w : {insertGroup_, insertBase_})
        if (w)
            w->setVisible(inserting_);
    // The insert panel and the delay group take turns in the same place.
    if (delayGroup_)
        delayGroup_->setVisible(!inserting_);
    // While a step is being inserted the macro stays the one it is inserted into.
    for (QWidget* w : {static_cast<QWidget*>(names_), c.Find("Btn_Start"), c.Find("Btn_New"),
                       c.Find("Btn_Delete"), c.Find("Img_Delete")})
        if (w)
            w->setEnabled(!inserting_);
    if (!inserting_)
        RefreshLibraryButtons();

    // Without the combo the panel behaves as for a delay.
    const int item = insertChoice_ ? insertChoice_->currentIndex() : kDelayFront;
    const bool delay = item == kDelayFront || item == kDelayBack;
    const bool key = item == kKeyFront || item == kKeyBack;
    const bool x = item == kXFront || item == kXBack;
    const bool y = item == kYFront || item == kYBack;
    c.SetArt("Img_InsertBase", key ? "InsertKeyBase" : "InsertDelayBase");
    auto show = [&c](const char* name, bool visible) {
        if (QWidget* w = c.Find(name))
            w->setVisible(visible);
    };
    show("lbl_Delay", delay);
    // The delay edit also shows for key choices, where it holds the delay between recorded keys.
    // The repeat pair below is always hidden.
    show("Edt_InsertDelay", delay || key);
    show("lbl_s_A", delay || key);
    for (const char* name : kInsertOptionNames)
        show(name, key);
    show("Btn_InsertStart", key);
    show("Img_InsertStart", key);
    // The value captions take the colour of the delay caption they stand in for.
    for (const char* caption : {"lbl_XAxisValue", "lbl_YAxisValue"})
        if (QWidget* w = c.Find(caption))
            c.SetTextColour(w, ToQColor(ctx_.layout().colours.macroText));
    show("lbl_XAxisValue", x);
    show("edt_XAxisValue", x);
    show("lbl_YAxisValue", y);
    show("edt_YAxisValue", y);
    show("lbl_Repeat", false);
    show("edt_Repeat", false);
    c.SetCaption("Btn_OK", ctx_.text(key ? "Str421" : "Str420"));

    if (insertDelay_) {
        // Example: a key choice with Recorded delays leaves the edit read-only and grey, while
        // with Fixed it can be typed in. The text is reset from options_.insertDelayMs on every
        // refresh.
        const bool editable = delay || options_.insertDelay == DelayMode::Fixed;
        SetNumericText(insertDelay_, std::to_string(options_.insertDelayMs));
        insertDelay_->setReadOnly(!editable);
        c.SetTextColour(insertDelay_, editable ? ToQColor(ctx_.layout().colours.macroText)
                                               : QColor(kInactiveText));
    }
}

// Each insert delay indicator sets the mode, then redraws the indicators and the panel.
void MacroPage::IB_InsertRecDelayClick() {
    options_.insertDelay = DelayMode::Recorded;
    RefreshOptions();
    RefreshInsertPanel();
}

void MacroPage::IB_InsertDelayTimeClick() {
    options_.insertDelay = DelayMode::Fixed;
    RefreshOptions();
    RefreshInsertPanel();
}

void MacroPage::IB_InsertNoDelayClick() {
    options_.insertDelay = DelayMode::None;
    RefreshOptions();
    RefreshInsertPanel();
}

// Btn_OKClick handles key choices before calling this. A rejected delay or move value gives
// nullopt, and moves_[0] is the X box, moves_[1] the Y box.
std::optional<std::string> MacroPage::InsertLine() const {
    const int item = insertChoice_ ? insertChoice_->currentIndex() : kDelayFront;
    if (item == kDelayFront || item == kDelayBack) {
        if (insertDelay_ == nullptr)
            return DelayLine(options_.insertDelayMs);
        const auto ms = DelayEntryValue(insertDelay_->text().toStdString());
        return ms ? std::optional(DelayLine(*ms)) : std::nullopt;
    }
    const bool x = item == kXFront || item == kXBack;
    QLineEdit* box = moves_[x ? 0 : 1];
    if (box == nullptr)
        return std::nullopt;
    const auto amount = MoveEntryValue(box->text().toStdString());
    if (!amount)
        return std::nullopt;
    return MoveLine(x ? MacroAxis::X : MacroAxis::Y, *amount);
}

void MacroPage::Btn_OKClick() {
    if (!inserting_)
        return;
    const int item = insertChoice_ ? insertChoice_->currentIndex() : kDelayFront;
    // For key choices the lines are compared with the macro as stored, and the panel closes only
    // when Commit succeeds.
    if (item == kKeyFront || item == kKeyBack) {
        // The recorded keys are in the lines already; they are stored now.
        const MacroLines stored =
            ctx_.state.macroBook.Decode(static_cast<std::size_t>(selected_)).lines;
        if (Commit(stored, SelectedRow()))
            CloseInsertPanel();
        return;
    }
    const int row = SelectedRow();
    const auto line = InsertLine();
    // Without a selected row or a valid value nothing happens and the panel stays open.
    if (row < 0 || !line)
        return;
    const MacroLines before = lines_;
    // Example: kXFront (4) inserts in front of the row, kYBack (7) after it.
    const bool front = item % 2 == 0;
    if (const auto selected = InsertMacroEvent(lines_, row, *line, front))
        if (Commit(before, *selected))
            CloseInsertPanel();
}

void MacroPage::CloseInsertPanel() {
    // The flag is cleared first so that the refresh shows the delay group again and re-enables the
    // library.
    inserting_ = false;
    RefreshInsertPanel();
}

void MacroPage::Btn_CancelClick() {
    if (!inserting_)
        return;
    CloseInsertPanel();
    // Lines added while the panel was open go; the macro is shown as it is stored.
    if (selected_ >= 0)
        lines_ = ctx_.state.macroBook.Decode(static_cast<std::size_t>(selected_)).lines;
    RefreshRows();
    if (rows_ && insertTop_ < rows_->count())
        rows_->scrollToItem(rows_->item(insertTop_), QAbstractItemView::PositionAtTop);
    // If the reloaded macro is shorter, no row is selected: insertRow_ 5 with 4 rows gives -1.
    SelectRow(insertRow_ < (rows_ ? rows_->count() : 0) ? insertRow_ : -1);
}

} // namespace orln7a
