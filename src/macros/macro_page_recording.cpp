// The macro page's recordings: "Record" into the selected macro, and the insert panel's key
// items that record into the middle of it. The recorder takes the edges on this (the UI)
// thread; the page shows its lines as they come and locks what a recording must not change.

#include "macros/macro_page.h"
#include "macros/macro_recording.h"
#include "macros/recorder.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "sync/flow_runner.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace orln7a {

namespace {

// The insert panel's key items: 2 records in front of the selected event, 3 after it.
constexpr int kKeyFront = 2;

} // namespace

bool MacroPage::recording() const {
    return recording_->Active();
}

void MacroPage::WireRecording() {
    if (SkinLabel* start = ctx_.controls.Require<SkinLabel>("Btn_Start"))
        connect(start, &SkinLabel::clicked, this, &MacroPage::Btn_StartClick);
    if (SkinLabel* insert = ctx_.controls.Require<SkinLabel>("Btn_InsertStart"))
        connect(insert, &SkinLabel::clicked, this, &MacroPage::Btn_InsertStartClick);
    // The click that stops a recording, or makes or deletes a macro, is not recorded.
    for (const char* name : {"Btn_New", "Btn_Start", "Btn_InsertStart", "Btn_Delete"})
        if (SkinLabel* button = ctx_.controls.Label(name)) {
            connect(button, &SkinLabel::entered, this,
                    [this] { recording_->SetSuppressLeftButton(true); });
            connect(button, &SkinLabel::left, this,
                    [this] { recording_->SetSuppressLeftButton(false); });
        }
    connect(recording_, &MacroRecording::linesChanged, this, [this] {
        lines_ = recording_->Lines();
        RefreshRows();
        SelectRow(recording_->SelectedRow());
    });
    connect(recording_, &MacroRecording::stoppedAutomatically, this, [this] {
        if (insertRecording_)
            StopInsertRecording();
        else
            StopRecording();
    });
    connect(recording_, &MacroRecording::activeChanged, this, [this] { RefreshRecordingLock(); });
}

void MacroPage::Btn_StartClick() {
    const bool macroSelected = selected_ >= 0 && !inserting_;
    switch (RecordButtonClick(recording_->Active() && !insertRecording_, macroSelected)) {
    case RecordButtonAction::Nothing:
        return;
    case RecordButtonAction::Stop:
        StopRecording();
        return;
    case RecordButtonAction::Start:
        break;
    }
    if (recording_->Active())
        return;
    HidePopups();
    if (recording_->TakeWindowOnlyNotice())
        ctx_.showMessage(ctx_.text(kWindowOnlyRecordingTextKey));
    // The macro starts again from nothing: no rows, no stored content.
    lines_.Clear();
    RefreshRows();
    MacroBook& book = ctx_.state.macroBook;
    (void)book.Encode(static_cast<std::size_t>(selected_), lines_, {});
    ctx_.flows.HoldPolling(true);
    insertRecording_ = false;
    if (!recording_->Start(MacroLines{},
                           AppendRecordingOptions(options_.delay, options_.fixedDelayMs,
                                                  options_.insertDelay, ctx_.state.eepromMode()))) {
        ctx_.flows.HoldPolling(false);
        RefreshControls();
        return;
    }
    if (rows_)
        rows_->setFocus();
}

void MacroPage::StopRecording() {
    if (!recording_->Active() || insertRecording_)
        return;
    lines_ = recording_->Stop();
    ctx_.flows.HoldPolling(false);
    RefreshRows();
    if (selected_ >= 0) {
        if (const Status encoded = ctx_.state.macroBook.Encode(static_cast<std::size_t>(selected_),
                                                               lines_, PlayOptions());
            !encoded)
            ShowError(encoded.error());
        SaveLibrary();
    }
    RefreshControls();
}

void MacroPage::Btn_InsertStartClick() {
    if (!inserting_)
        return;
    if (recording_->Active()) {
        if (insertRecording_)
            StopInsertRecording();
        return;
    }
    const int row = SelectedRow();
    const int stored = ctx_.state.macroBook.BlockLength(static_cast<std::size_t>(selected_));
    if (selected_ < 0 ||
        !CanStartInsertRecording(row >= 0 ? std::optional(row) : std::nullopt, stored))
        return;
    if (recording_->TakeWindowOnlyNotice())
        ctx_.showMessage(ctx_.text(kWindowOnlyRecordingTextKey));
    const int item = insertChoice_ ? insertChoice_->currentIndex() : kKeyFront;
    const RecordingOptions options = InsertRecordingOptions(
        options_.delay, options_.fixedDelayMs, options_.insertDelay, options_.insertDelayMs, stored,
        row, item == kKeyFront ? InsertSide::Front : InsertSide::Back);
    ctx_.flows.HoldPolling(true);
    insertRecording_ = true;
    if (!recording_->Start(lines_, options)) {
        insertRecording_ = false;
        ctx_.flows.HoldPolling(false);
        RefreshControls();
    }
}

void MacroPage::StopInsertRecording() {
    if (!recording_->Active() || !insertRecording_)
        return;
    // The new lines are shown but not stored: OK stores them, Cancel drops them.
    lines_ = recording_->Stop();
    insertRecording_ = false;
    ctx_.flows.HoldPolling(false);
    RefreshRows();
    RefreshControls();
}

void MacroPage::RefreshRecordingLock() {
    SkinControls& c = ctx_.controls;
    const bool active = recording_->Active();
    const bool appending = active && !insertRecording_;
    c.SetCaption("Btn_Start", ctx_.text(appending ? "Str401" : "Str400"));
    c.SetArt("Img_Start", appending ? "MacroS_04" : "MacroS_03");
    c.SetCaption("Btn_InsertStart", ctx_.text(active && insertRecording_ ? "Str401" : "Str400"));
    // While a macro is recorded the lists, the macro buttons and the options stay as they are.
    for (QWidget* w :
         {static_cast<QWidget*>(rows_), delayGroup_, static_cast<QWidget*>(insertChoice_),
          c.Find("Btn_OK"), c.Find("Btn_Cancel"), c.Find("IB_InsertRecDelay"),
          c.Find("IB_InsertDelayTime"), c.Find("IB_InsertNoDelay")})
        if (w)
            w->setEnabled(!active);
    if (!active)
        return;
    for (QWidget* w : {static_cast<QWidget*>(names_), c.Find("Btn_New"), c.Find("Btn_Delete"),
                       c.Find("Img_Delete")})
        if (w)
            w->setEnabled(false);
    // Btn_Start stops an append recording; during insert-recording only Btn_InsertStart does.
    if (QWidget* start = c.Find("Btn_Start"))
        start->setEnabled(appending);
    for (QLineEdit* edit : {fixedDelay_, loopTimes_, insertDelay_})
        if (edit)
            c.SetTextColour(edit, QColor(kInactiveText));
}

} // namespace orln7a
