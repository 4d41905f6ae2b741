#pragma once

// Page 4's controller: the macro library, the macro being edited and its options. The library
// lives in the editor state (`MacroBook`); this class holds what the screen needs besides: the
// selected macro, the lines of that macro as the event list shows them, the options of the
// page, and the insert panel while it is open. Every change of a macro's events is encoded into
// its stored content at once and the library saved; a change the content cannot take is
// refused and the lines go back to what is stored.

#include "common/bytes.h"
#include "macros/macro_lines.h"
#include "macros/macro_page_options.h"
#include "ui/page_controller.h"
#include "ui/skin_dialog.h"

#include <QObject>
#include <QPointer>
#include <QRgb>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;
class QMouseEvent;

namespace orln7a {

class InputCapture;
class MacroEventDelegate;
class MacroRecording;
class MacroNameDelegate;
class SkinLabel;
struct Error;

class MacroPage : public QObject, public PageController {
    Q_OBJECT
public:
    // The page's controls are built already; they are looked up and wired once, here.
    // `capture` is where recordings take their keys and clicks from.
    MacroPage(PageContext context, std::unique_ptr<InputCapture> capture);
    ~MacroPage() override;

    void RefreshFromStore() override;

    // The library list.
    void LB_PCMacroNameClick(int row);
    void Btn_NewClick();
    void Btn_NewMacroClick();
    void Btn_NewNameClick();
    void Btn_DelPCMacroClick();
    void Btn_ImportOneClick();
    void Btn_ImportClick();
    void Btn_ExportOneClick();
    void Btn_ExportClick();

    // The events of the selected macro.
    void LB_macroClick(int row);
    void Btn_EditClick();
    void Btn_DelClick();
    void Btn_InsertClick();
    void CB_InsertChange(int item);
    // Recording (`Btn_Start`) and insert-recording (`Btn_InsertStart`): the first click starts,
    // the second stops.
    void Btn_StartClick();
    void Btn_InsertStartClick();
    void Btn_OKClick();
    void Btn_CancelClick();

    // The options.
    void IB_RecDelayClick();
    void IB_DelayTimeClick();
    void IB_NoDelayClick();
    void IB_ReleaseStopClick();
    void IB_ReleaseContiueClick();
    void IB_CircleTimesClick();
    void IB_CircleAllClick();
    void IB_InsertRecDelayClick();
    void IB_InsertDelayTimeClick();
    void IB_InsertNoDelayClick();

    // What the page holds, for the window's other parts and for tests.
    int selectedMacro() const { return selected_; }
    const MacroLines& macroLines() const { return lines_; }
    const MacroPageOptions& options() const { return options_; }
    bool inserting() const { return inserting_; }
    bool recording() const;
    MacroRecording& recorder() { return *recording_; }
    // The dialog open on the page, if any (TForm3, TForm5, TForm6 or TForm7).
    SkinDialog* openDialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class NameStep { New, Rename };
    // Boxes the user may not change now are grey; the others take the layout's colour.
    static constexpr QRgb kInactiveText = 0x717172;

    void Wire();
    void WireOption(const char* label, void (MacroPage::*handler)());
    // The lists, the buttons and the options from the library and the page's state.
    void RefreshLists();
    void RefreshRows();
    void RefreshOptions();
    void RefreshInsertPanel();
    void RefreshLibraryButtons();
    void SelectRow(int row);
    int SelectedRow() const;

    // `ClearMacro`: the popups hidden.
    void HidePopups();
    void ShowPopup(QWidget* popup, const QPoint& globalAt);
    bool ListMouse(QListWidget* list, QMouseEvent* event);
    void ClearLines();
    // The selected macro's stored content into the lines and the options.
    void DecodeSelected();

    // The lines after an edit: encoded into the selected macro and the library saved; when the
    // content cannot take them, the lines go back to `before` and the user is told.
    bool Commit(const MacroLines& before, int selectRow);
    // The library file written; a failure is shown.
    bool SaveLibrary();
    void ShowError(const Error& error);
    MacroPlayOptions PlayOptions() const;

    // The bytes of the file the user picks for an import; nothing when cancelled or unreadable
    // (which is shown).
    std::optional<Bytes> AskImportFile();
    void OpenNameDialog(NameStep step);
    void NameConfirmed(NameStep step, const std::string& name);
    void ApplyEdit(int row, const std::string& text);
    void CloseInsertPanel();
    void WireRecording();
    void StopRecording();
    void StopInsertRecording();
    // Locks what a recording must not change, and shows the record buttons' state.
    void RefreshRecordingLock();
    // The options, the insert panel and the lock, in that order (the lock has the last word).
    void RefreshControls();
    std::optional<std::string> InsertLine() const;

    PageContext ctx_;
    QListWidget* names_ = nullptr;
    QListWidget* rows_ = nullptr;
    MacroNameDelegate* nameDelegate_ = nullptr;
    MacroEventDelegate* rowDelegate_ = nullptr;
    QWidget* libraryPopup_ = nullptr;
    QWidget* eventPopup_ = nullptr;
    QWidget* delayGroup_ = nullptr;
    QWidget* insertGroup_ = nullptr;
    QWidget* insertBase_ = nullptr;
    QComboBox* insertChoice_ = nullptr;
    QLineEdit* fixedDelay_ = nullptr;   // Edt_Delay
    QLineEdit* loopTimes_ = nullptr;    // Edt_Circle_Times
    QLineEdit* insertDelay_ = nullptr;  // Edt_InsertDelay
    std::array<QLineEdit*, 2> moves_{}; // edt_XAxisValue, edt_YAxisValue

    int selected_ = -1; // the library row, -1 for none
    MacroLines lines_;
    MacroPageOptions options_;
    bool inserting_ = false;
    // Where the event list stood when the insert panel opened.
    int insertTop_ = 0;
    int insertRow_ = -1;
    QPointer<SkinDialog> dialog_;
    MacroRecording* recording_ = nullptr;
    bool insertRecording_ = false;
};

} // namespace orln7a
