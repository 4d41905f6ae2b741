#pragma once

// The main form: one borderless, skinned window that owns the editor's state for the life of
// the process. Each subsystem contributes a page controller that works on this state.

#include "device/clock.h"
#include "device/hid_backend.h"
#include "image/system_mouse_settings.h"
#include "macros/input_capture.h"
#include "oem/oem_settings.h"
#include "sync/editor_state.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace orln7a {

class ActionButtons;
class AssignmentPage;
class DeviceController;
class PageController;
class DisplaySet;
class GunPage;
class MacroPage;
class Navigation;
class SkinControls;
class SkinLabel;
class TFormLoadingUI;
class LanguageTable;
struct PageContext;

// Where the window finds its mouse: the system's HID devices, or a simulated mouse; and where
// the system's own mouse settings are kept.
struct DeviceSetup {
    std::unique_ptr<HidBackend> backend;             // null: hidapi
    std::unique_ptr<Clock> clock;                    // null: the system clock
    std::unique_ptr<SystemMouseBackend> systemMouse; // null: the desktop's
    std::unique_ptr<InputCapture> input;             // null: the desktop's keys and clicks
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "ORLN7A Gaming Mouse v1.";

    // Builds the form; `oem` comes from LoadOemSettings, which start-up ran already.
    explicit TForm1(const LoadedOemSettings& oem, DeviceSetup device = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Created after the main form, 40 px below its centre; arms device polling.
    void CreateLoadingWindow();

    void ShowBusyOverlay();
    void HideBusyOverlay();
    bool BusyOverlayVisible() const;
    void ShowLoadingWindow();
    void HideLoadingWindow();
    TFormLoadingUI* loadingWindow() const;

    // Restores, raises and activates the window (a second start asked for it).
    void BringToFront();

    QSize designSize() const { return designSize_; }
    const OemSettings& oemSettings() const { return oem_.settings; }
    QWidget* page(int n) const { return pages_.at(n - 1); }
    int currentPage() const;
    // Shows window page n (1..5), building it first if it never showed.
    void ShowPage(int n);
    // Page 1 is built with the window; each other page when it first shows (or its controller
    // is first asked for), dressed as the window is at that moment.
    void EnsurePage(int n);
    bool pageBuilt(int n) const;
    // Every page at once, for tools that reach controls without showing their pages.
    void BuildAllPages();

    EditorState& state() { return state_; }
    DeviceController& device() { return *device_; }
    // The text of a language key in the current display set's table, and the table.
    QString LanguageText(const QString& key) const;
    const LanguageTable& languageTable() const;
    int languageIndex() const;
    // The language text `Title`, shown by the system for the program and on its messages.
    void SetApplicationTitle(const QString& title);
    const QString& applicationTitle() const { return applicationTitle_; }
    // Every page from the settings store (after a read, a profile load, a default image, a
    // display-set switch). Refreshing changes nothing in the store.
    void RefreshUI();
    // The gun preset page, from the "Fire Macro" entry of the assignment menu.
    void OpenGunPage();

    SkinControls& controls() { return *controls_; }
    DisplaySet& displaySet() { return *displaySet_; }
    Navigation& navigation() { return *navigation_; }
    AssignmentPage& assignmentPage() { return *assignmentPage_; }
    // Builds page 4 if it was never shown.
    MacroPage& macroPage();
    // The window background of every page, with the colour key see-through.
    void SetBackgroundArt(const QString& art);
    // `RefreshFormMessagDialog`: the message dialog with one OK button, in the table's font.
    void RefreshFormMessagDialog(const QString& text);
    // `RefreshErrorAP` for the window: page 1 in front, the pages locked.
    void RefreshErrorAP();
    bool noDeviceState() const { return noDeviceState_; }
    // After the first successful read: page 1 of key mode 1, the pages unlocked.
    void LeaveNoDeviceState();
    // Lets queued events run for `ms` milliseconds of the device clock, in 10 ms slices.
    void WaitWithMessages(int ms);

    QTimer* devTimerFirst() const { return devTimerFirst_; }
    QTimer* devTimer() const { return devTimer_; }

public slots:
    void Btn_Exit_0Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadWindowBackground();
    void SetUpWindow();
    void BuildPageControls(int n);
    PageContext MakePageContext();
    PageController& CreatePageController(int n);
    void SetMacroRowHeights();
    void Img_BaseMouseDown(QMouseEvent* event);
    void FormCloseQuery();
    void LetMessagesRun();

    LoadedOemSettings oem_;
    std::string programFolder_;
    std::string dataFolder_;
    EditorState state_;
    DeviceController* device_ = nullptr;
    QString applicationTitle_;
    bool noDeviceState_ = true;
    std::unique_ptr<SkinControls> controls_;
    std::unique_ptr<DisplaySet> displaySet_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<ActionButtons> actions_;
    // One controller per page that has behaviour; RefreshUI fans out to each.
    std::vector<std::unique_ptr<PageController>> pageControllers_;
    std::unique_ptr<SystemMouseBackend> systemMouse_; // handed to page 2 as it is built
    std::unique_ptr<InputCapture> input_;             // handed to page 4 as it is built
    AssignmentPage* assignmentPage_ = nullptr;
    GunPage* gunPage_ = nullptr;
    MacroPage* macroPage_ = nullptr;
    QSize designSize_;
    QPixmap background_;
    std::array<QWidget*, 5> pages_{};
    std::array<SkinLabel*, 5> imgBase_{};
    std::array<QWidget*, 4> overlays_{};
    std::array<bool, 5> built_{};
    bool pagesReady_ = false; // page 1 and everything the later pages rely on are there
    QPointer<TFormLoadingUI> loadingWindow_;
    QTimer* devTimerFirst_ = nullptr;
    QTimer* devTimer_ = nullptr;
    // Where the pointer grabbed the window, when the platform cannot move it for us.
    QPoint dragOffset_;
    bool manualDrag_ = false;
};

} // namespace orln7a
