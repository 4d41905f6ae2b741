/*
 * Controls the macro page. It wires the skin's controls to handlers and keeps the selected macro,
 * its event lines and the page options, then redraws the lists and option art from them. Mouse
 * presses and releases on the two lists' viewports are filtered first: empty-area clicks clear a
 * selection, and right clicks select a row and open a popup. Edits pass through Commit, which
 * encodes the lines into the selected macro of the state's MacroBook and saves the library; a
 * refused encoding puts the previous lines back. Looked-up controls may be null, and their uses
 * check for it.
 */
#include "macros/macro_page.h"

#include "common/result.h"
#include "macros/macro_list_delegates.h"
#include "macros/macro_recording.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "ui/error_text.h"
#include "ui/numeric_edit.h"
#include "ui/skin_controls.h"
#include "ui/skin_dialog.h"
#include "ui/skin_label.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace orln7a {

namespace {

// Gives the art name for an indicator image: the first for on, the second for off.
const char* Indicator(bool on) {
    return on ? "RdS_E" : "RdS_D";
}

} // namespace

// The recording object is parented to the page, so Qt deletes it with the page.
MacroPage::MacroPage(PageContext context, std::unique_ptr<InputCapture> capture)
    : ctx_(std::move(context)), recording_(new MacroRecording(std::move(capture), this)) {
    SkinControls& c = ctx_.controls;
    // Require may give null when the skin lacks a control, so later code tests these pointers
    // before use.
    names_ = c.Require<QListWidget>("LB_PCMacroName");
    rows_ = c.Require<QListWidget>("LB_macro");
    libraryPopup_ = c.Require<QWidget>("Pnl_PCMacro");
    eventPopup_ = c.Require<QWidget>("Pnl_DevContent");
    delayGroup_ = c.Require<QWidget>("Gb_Delay");
    insertGroup_ = c.Require<QWidget>("Gb_Insert");
    insertBase_ = c.Require<QWidget>("Img_InsertBase");
    insertChoice_ = c.Require<QComboBox>("CB_Insert");
    fixedDelay_ = c.Require<QLineEdit>("Edt_Delay");
    loopTimes_ = c.Require<QLineEdit>("Edt_Circle_Times");
    insertDelay_ = c.Require<QLineEdit>("Edt_InsertDelay");
    moves_ = {c.Require<QLineEdit>("edt_XAxisValue"), c.Require<QLineEdit>("edt_YAxisValue")};
    if (names_) {
        nameDelegate_ = new MacroNameDelegate(this, ctx_.layout().colours.macroNameHeight);
        names_->setItemDelegate(nameDelegate_);
        // The filter sits on the viewport, not the list, because the viewport receives the mouse
        // events; ListMouse sees them before the list does.
        names_->viewport()->installEventFilter(this);
    }
    if (rows_) {
        rowDelegate_ = new MacroEventDelegate(this);
        rows_->setItemDelegate(rowDelegate_);
        rows_->viewport()->installEventFilter(this);
    }
    // Wiring comes after the delegates and filters are set up, since the handlers use the lists.
    Wire();
    WireRecording();
}

MacroPage::~MacroPage() = default;

void MacroPage::WireOption(const char* label, void (MacroPage::*handler)()) {
    if (SkinLabel* l = ctx_.controls.Require<SkinLabel>(label))
        connect(l, &SkinLabel::clicked, this, handler);
}

void MacroPage::Wire() {
    // Several labels share a handler: Btn_Delete, Img_Delete and Btn_DelPCMacro all delete the
    // library entry.
    const std::array<std::pair<const char*, void (MacroPage::*)()>, 24> clicks = {{
        {"Btn_New", &MacroPage::Btn_NewClick},
        {"Btn_Delete", &MacroPage::Btn_DelPCMacroClick},
        {"Img_Delete", &MacroPage::Btn_DelPCMacroClick},
        {"Btn_NewMacro", &MacroPage::Btn_NewMacroClick},
        {"Btn_NewName", &MacroPage::Btn_NewNameClick},
        {"Btn_DelPCMacro", &MacroPage::Btn_DelPCMacroClick},
        {"Btn_ImportOne", &MacroPage::Btn_ImportOneClick},
        {"Btn_Import", &MacroPage::Btn_ImportClick},
        {"Btn_ExportOne", &MacroPage::Btn_ExportOneClick},
        {"Btn_Export", &MacroPage::Btn_ExportClick},
        {"Btn_Edit", &MacroPage::Btn_EditClick},
        {"Btn_Del", &MacroPage::Btn_DelClick},
        {"Btn_Insert", &MacroPage::Btn_InsertClick},
        {"Btn_OK", &MacroPage::Btn_OKClick},
        {"Btn_Cancel", &MacroPage::Btn_CancelClick},
        {"IB_RecDelay", &MacroPage::IB_RecDelayClick},
        {"IB_DelayTime", &MacroPage::IB_DelayTimeClick},
        {"IB_NoDelay", &MacroPage::IB_NoDelayClick},
        {"IB_ReleaseStop", &MacroPage::IB_ReleaseStopClick},
        {"IB_ReleaseContiue", &MacroPage::IB_ReleaseContiueClick},
        {"IB_CircleTimes", &MacroPage::IB_CircleTimesClick},
        {"IB_CircleAll", &MacroPage::IB_CircleAllClick},
        {"IB_InsertRecDelay", &MacroPage::IB_InsertRecDelayClick},
        {"IB_InsertDelayTime", &MacroPage::IB_InsertDelayTimeClick},
    }};
    for (const auto& [label, handler] : clicks)
        WireOption(label, handler);
    WireOption("IB_InsertNoDelay", &MacroPage::IB_InsertNoDelayClick);
    if (names_)
        connect(names_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { LB_PCMacroNameClick(names_->row(item)); });
    if (rows_)
        connect(rows_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { LB_macroClick(rows_->row(item)); });
    if (insertChoice_)
        connect(insertChoice_, &QComboBox::currentIndexChanged, this,
                [this](int item) { CB_InsertChange(item); });

    // The boxes keep their values in the options; the rule replaces what is out of range.
    auto bind = [this](QLineEdit* edit, const NumericRange& range, int MacroPageOptions::*field) {
        // The normaliser writes the parsed value into the option member picked by field and
        // returns the text the box should show. A value ParseHolderNumber cannot read leaves the
        // option unchanged.
        BindNumericEdit(edit, range, this, [this, range, field](std::string_view text) {
            const std::string shown = NormaliseNumericText(text, range);
            if (const auto value = ParseHolderNumber(shown))
                options_.*field = *value;
            return shown;
        });
    };
    // Delays accept 0..2040 ms, and the loop count accepts 1..255.
    bind(fixedDelay_, {0, 2040, 0}, &MacroPageOptions::fixedDelayMs);
    bind(loopTimes_, {1, 255, 1}, &MacroPageOptions::loopTimes);
    bind(insertDelay_, {0, 2040, 0}, &MacroPageOptions::insertDelayMs);
    // The move boxes are range-checked but store nothing in options_; their values live only in
    // the boxes.
    for (QLineEdit* move : moves_)
        BindNumericEdit(move, {-128, 127, 0}, this);
}

// --- refreshing --------------------------------------------------------------------------------

void MacroPage::RefreshFromStore() {
    // The delegates take the layout's colours before the lists refill, so the repaint uses the new
    // look.
    const LayoutColours& colours = ctx_.layout().colours;
    if (nameDelegate_)
        nameDelegate_->SetLook(ToQColor(colours.macroText), ToQColor(colours.macroListBack),
                               colours.macroNameHeight);
    if (rowDelegate_)
        rowDelegate_->SetColours(ToQColor(colours.macroText), ToQColor(colours.macroListBack),
                                 ToQColor(colours.macro));
    HidePopups();
    RefreshLists();
    RefreshRows();
    RefreshControls();
}

void MacroPage::RefreshControls() {
    RefreshOptions();
    RefreshInsertPanel();
    RefreshRecordingLock();
}

void MacroPage::RefreshLists() {
    const MacroBook& book = ctx_.state.macroBook;
    // A selection past the end, such as row 3 when the book now has 3 macros, is dropped along
    // with its lines.
    if (selected_ >= static_cast<int>(book.Count())) {
        selected_ = -1;
        lines_.Clear();
    }
    if (names_ == nullptr)
        return;
    // Signals are blocked so that clearing, refilling and setting the current row do not emit
    // change signals from the list.
    const QSignalBlocker quiet(names_);
    names_->clear();
    for (const std::string& name : book.Names())
        names_->addItem(QString::fromStdString(name));
    // With selected_ at -1 no row is current, and clearSelection removes any highlight left over.
    names_->setCurrentRow(selected_);
    if (selected_ < 0)
        names_->clearSelection();
    names_->viewport()->update();
}

void MacroPage::RefreshRows() {
    if (rows_ == nullptr)
        return;
    // The current row and the topmost visible row are read before the clear, which would lose
    // both.
    const int row = rows_->currentRow();
    // The item at (1, 1) of the viewport is the first visible row, or an invalid index (-1) when
    // the list is empty.
    const int top = rows_->indexAt(QPoint(1, 1)).row();
    const QSignalBlocker quiet(rows_);
    rows_->clear();
    for (const std::string& line : lines_.events)
        rows_->addItem(QString::fromStdString(line));
    // Row 0 needs no scroll; a top row beyond the new count is ignored.
    if (top > 0 && top < rows_->count())
        rows_->scrollToItem(rows_->item(top), QAbstractItemView::PositionAtTop);
    // The old row is kept only while it still exists; a shorter list leaves nothing selected.
    SelectRow(row < rows_->count() ? row : -1);
}

void MacroPage::SelectRow(int row) {
    if (rows_ == nullptr)
        return;
    const QSignalBlocker quiet(rows_);
    rows_->setCurrentRow(row);
    if (row < 0)
        rows_->clearSelection();
    rows_->viewport()->update();
}

int MacroPage::SelectedRow() const {
    // A current row can exist without a selection, so an empty selection counts as no row.
    if (rows_ == nullptr || rows_->selectedItems().isEmpty())
        return -1;
    return rows_->currentRow();
}

void MacroPage::RefreshOptions() {
    SkinControls& c = ctx_.controls;
    const MacroPageOptions& o = options_;
    // Each choice lights exactly one of its images; the three delay LEDs follow the single
    // DelayMode value.
    c.SetArt("LED_RecDelay", Indicator(o.delay == DelayMode::Recorded));
    c.SetArt("LED_DelayTime", Indicator(o.delay == DelayMode::Fixed));
    c.SetArt("LED_NoDelay", Indicator(o.delay == DelayMode::None));
    c.SetArt("Img_ReleaseStop", Indicator(o.releaseStop));
    c.SetArt("Img_ReleaseContiue", Indicator(!o.releaseStop));
    c.SetArt("Img_CircleTimes", Indicator(o.loop == MacroLoop::Times));
    c.SetArt("Img_CircleAll", Indicator(o.loop == MacroLoop::Endless));
    c.SetArt("LED_InsertRecDelay", Indicator(o.insertDelay == DelayMode::Recorded));
    c.SetArt("LED_InsertDelayTime", Indicator(o.insertDelay == DelayMode::Fixed));
    c.SetArt("LED_InsertNoDelay", Indicator(o.insertDelay == DelayMode::None));

    const QColor active = ToQColor(ctx_.layout().colours.macroText);
    // Sets a box's number, makes it read-only when it may not be changed, and greys it with
    // kInactiveText in that case.
    auto box = [&](QLineEdit* edit, int value, bool editable) {
        if (edit == nullptr)
            return;
        SetNumericText(edit, std::to_string(value));
        edit->setReadOnly(!editable);
        c.SetTextColour(edit, editable ? active : QColor(kInactiveText));
    };
    // The fixed delay can be edited only in Fixed mode.
    box(fixedDelay_, o.fixedDelayMs, o.delay == DelayMode::Fixed);
    box(loopTimes_, o.loopTimes, true);
    // The loop count stays editable but is disabled unless the loop mode is Times.
    if (loopTimes_)
        loopTimes_->setEnabled(o.loop == MacroLoop::Times);
}

void MacroPage::RefreshLibraryButtons() {
    // Both create buttons follow the book's CanCreate, so they go grey when the library has no
    // room.
    const bool room = ctx_.state.macroBook.CanCreate();
    for (const char* name : {"Btn_New", "Btn_NewMacro"})
        if (QWidget* w = ctx_.controls.Find(name))
            w->setEnabled(room);
}

// --- the library list --------------------------------------------------------------------------

void MacroPage::HidePopups() {
    for (QWidget* popup : {libraryPopup_, eventPopup_})
        if (popup)
            popup->hide();
}

void MacroPage::ShowPopup(QWidget* popup, const QPoint& globalAt) {
    // A popup without a parent has no area to be placed in, so nothing is shown.
    if (popup == nullptr || popup->parentWidget() == nullptr)
        return;
    HidePopups();
    const QWidget* parent = popup->parentWidget();
    QPoint at = parent->mapFromGlobal(globalAt);
    // Keeps the popup inside its parent. Example: parent 400 wide, popup 150 wide, pointer at x
    // 350 gives x 250. When the popup is wider than the parent, max(0, ...) pins it at 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, parent->width() - popup->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, parent->height() - popup->height())));
    popup->move(at);
    popup->show();
    popup->raise();
}

void MacroPage::ClearLines() {
    lines_.Clear();
    RefreshRows();
}

void MacroPage::DecodeSelected() {
    // selected_ must be a valid row here; both callers set it before calling.
    const DecodedMacro decoded = ctx_.state.macroBook.Decode(static_cast<std::size_t>(selected_));
    lines_ = decoded.lines;
    // An empty macro leaves the page options as they were. The loop count and fixed delay are
    // taken only for their own modes, and releaseStop only when the content carries it.
    if (!decoded.empty) {
        if (decoded.releaseStop)
            options_.releaseStop = *decoded.releaseStop;
        options_.loop = decoded.loop;
        if (decoded.loop == MacroLoop::Times)
            options_.loopTimes = decoded.loopTimes;
        options_.delay = decoded.delay.mode;
        if (decoded.delay.mode == DelayMode::Fixed)
            options_.fixedDelayMs = decoded.delay.fixedMs;
    }
    RefreshRows();
    // After a decode no event row is selected, whatever RefreshRows kept.
    SelectRow(-1);
    RefreshOptions();
}

void MacroPage::LB_PCMacroNameClick(int row) {
    // The library selection is locked while the insert panel is open.
    if (inserting_)
        return;
    HidePopups();
    // Popups are hidden even when the row is out of range and nothing else happens.
    if (row < 0 || row >= static_cast<int>(ctx_.state.macroBook.Count()))
        return;
    selected_ = row;
    if (names_) {
        const QSignalBlocker quiet(names_);
        names_->setCurrentRow(row);
        names_->viewport()->update();
    }
    DecodeSelected();
}

void MacroPage::LB_macroClick(int row) {
    HidePopups();
    SelectRow(row);
}

bool MacroPage::ListMouse(QListWidget* list, QMouseEvent* event) {
    // The index is looked up at the viewport position the event carries, so an invalid index means
    // the click landed below the last row.
    const QModelIndex under = list->indexAt(event->position().toPoint());
    const bool library = list == names_;
    if (event->type() == QEvent::MouseButtonPress) {
        if (!under.isValid()) {
            // A press below the last row lets go of the selection.
            HidePopups();
            // While inserting, a press below the library rows does not drop the macro being
            // edited.
            if (library && !inserting_) {
                selected_ = -1;
                RefreshLists();
                ClearLines();
            } else if (!library) {
                SelectRow(-1);
            }
            if (rows_)
                rows_->setFocus();
            return true;
        }
        if (event->button() == Qt::RightButton) {
            // The row under the pointer is selected first, as a left click would.
            if (library)
                LB_PCMacroNameClick(under.row());
            else
                LB_macroClick(under.row());
            return true;
        }
        return false;
    }
    // Popups open on release, after the press has selected the row. Over an empty area the library
    // popup still opens; the event popup needs both a macro and an event row selected, and neither
    // opens while inserting.
    if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::RightButton) {
        if (library && !inserting_)
            ShowPopup(libraryPopup_, event->globalPosition().toPoint());
        else if (!library && selected_ >= 0 && SelectedRow() >= 0 && !inserting_)
            ShowPopup(eventPopup_, event->globalPosition().toPoint());
        return true;
    }
    return false;
}

bool MacroPage::eventFilter(QObject* watched, QEvent* event) {
    // Only presses and releases on the two viewports are handled; every other event goes on to
    // QObject.
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (mouse) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (names_ && watched == names_->viewport())
            return ListMouse(names_, m);
        if (rows_ && watched == rows_->viewport())
            return ListMouse(rows_, m);
    }
    return QObject::eventFilter(watched, event);
}

// --- the options -------------------------------------------------------------------------------

void MacroPage::IB_RecDelayClick() {
    options_.delay = DelayMode::Recorded;
    RefreshOptions();
}

void MacroPage::IB_DelayTimeClick() {
    options_.delay = DelayMode::Fixed;
    RefreshOptions();
}

void MacroPage::IB_NoDelayClick() {
    options_.delay = DelayMode::None;
    RefreshOptions();
}

void MacroPage::IB_ReleaseStopClick() {
    options_.releaseStop = true;
    RefreshOptions();
    // The stored macro takes the release mode at once; the file follows with the next change.
    if (selected_ >= 0)
        ctx_.state.macroBook.SetReleaseMode(static_cast<std::size_t>(selected_), true);
}

void MacroPage::IB_ReleaseContiueClick() {
    options_.releaseStop = false;
    RefreshOptions();
    if (selected_ >= 0)
        ctx_.state.macroBook.SetReleaseMode(static_cast<std::size_t>(selected_), false);
}

void MacroPage::IB_CircleTimesClick() {
    // A second click returns the loop to None, and a click on the other loop choice switches to it
    // directly.
    options_.loop = options_.loop == MacroLoop::Times ? MacroLoop::None : MacroLoop::Times;
    RefreshOptions();
}

void MacroPage::IB_CircleAllClick() {
    options_.loop = options_.loop == MacroLoop::Endless ? MacroLoop::None : MacroLoop::Endless;
    RefreshOptions();
}

// The delay modes are not part of these options.
MacroPlayOptions MacroPage::PlayOptions() const {
    return {options_.releaseStop, options_.loop, options_.loopTimes};
}

// --- saving ------------------------------------------------------------------------------------

void MacroPage::ShowError(const Error& error) {
    if (!error.quiet)
        ctx_.showMessage(ErrorText(error, ctx_.text));
}

bool MacroPage::SaveLibrary() {
    // The library is never written while its start-up read failed, so the unread file is kept as
    // it is on disk.
    if (ctx_.state.macroLibraryUnread) {
        ShowError(MakeError("", "the macro library file could not be read at start-up, so it is "
                                "not written over; changes last until the editor closes"));
        return false;
    }
    // The assigned driver macros go to the save along with the data folder.
    const Status saved =
        ctx_.state.macroBook.Save(ctx_.state.dataFolder, ctx_.state.assignedDriverMacros);
    if (!saved)
        ShowError(saved.error());
    return static_cast<bool>(saved);
}

bool MacroPage::Commit(const MacroLines& before, int selectRow) {
    // With no macro selected the edit is undone at once, since there is nothing to encode it into.
    if (selected_ < 0) {
        lines_ = before;
        RefreshRows();
        return false;
    }
    if (const Status encoded =
            ctx_.state.macroBook.Encode(static_cast<std::size_t>(selected_), lines_, PlayOptions());
        !encoded) {
        // The event row is read before the lines are restored so the selection can be put back on
        // the same row.
        const int row = SelectedRow();
        lines_ = before;
        RefreshRows();
        SelectRow(row);
        ShowError(encoded.error());
        return false;
    }
    // The list is refilled only after a successful encode, so the rows always show what the macro
    // stores.
    RefreshRows();
    SelectRow(selectRow);
    // Commit returns true once the encoding succeeds, whether or not the save then succeeds; a
    // failed save is shown by SaveLibrary.
    SaveLibrary();
    return true;
}

} // namespace orln7a
