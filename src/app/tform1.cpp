#include "app/tform1.h"

#include "app/action_buttons.h"
#include "app/desktop_input_capture.h"
#include "app/desktop_mouse_settings.h"
#include "app/device_controller.h"
#include "app/display_set.h"
#include "app/loading_window.h"
#include "app/navigation.h"
#include "device/hidapi_backend.h"
#include "device/substitute_driver.h"
#include "fire/gun_page.h"
#include "keys/assignment_page.h"
#include "lighting/lighting_page.h"
#include "lighting/settings_page.h"
#include "macros/macro_page.h"
#include "oem/control_families.h"
#include "oem/data_folders.h"
#include "oem/language_table.h"
#include "ui/message_seam.h"
#include "ui/page_controller.h"
#include "ui/page_controls.h"
#include "ui/skin_controls.h"
#include "ui/skin_images.h"
#include "ui/skin_label.h"
#include "ui/skin_list.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace orln7a {

namespace {

constexpr int kDevTimerFirstMs = 20;
constexpr int kDevTimerMs = 3000;
constexpr int kLoadingWindowDrop = 40;
constexpr const char* kStartBackground = "L1_BackGround"; // display set 1

// Full-page label over a page while no mouse has been read: it takes every click, so the
// controls beneath get none. The window can still be dragged by it.
class BusyOverlay : public QWidget {
public:
    BusyOverlay(const QString& name, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

} // namespace

TForm1::TForm1(const LoadedOemSettings& oem, DeviceSetup device, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), oem_(oem),
      controls_(std::make_unique<SkinControls>()), displaySet_(std::make_unique<DisplaySet>(*this)),
      navigation_(std::make_unique<Navigation>(*this)) {
    setObjectName("TForm1");
    setWindowTitle(kCaption);
    // Every window of the editor takes the skin's fonts, also what no language text captions:
    // pop-up lists and dialogs are windows of their own, which a form's font does not reach.
    QApplication::setFont(SkinFont(QApplication::font(), QString()));

    // Both polling timers stay off until the loading window exists.
    devTimerFirst_ = new QTimer(this);
    devTimerFirst_->setObjectName("DevTimerFirst");
    devTimerFirst_->setInterval(kDevTimerFirstMs);
    devTimerFirst_->setSingleShot(true);
    devTimer_ = new QTimer(this);
    devTimer_->setObjectName("DevTimer");
    devTimer_->setInterval(kDevTimerMs);

    LoadWindowBackground();
    SetUpWindow();
    dataFolder_ = DataFolder(oem_.settings.path);
    // Page 1 is what the window shows first; the other pages are built when first shown.
    BuildPageControls(1);
    displaySet_->LoadSkinImages();

    // The display set's layout and language come once the page controllers are there, in
    // SelectLanguage below.
    navigation_->SetDisplaySet(1);

    // The no-device state: the default image in every editor, the pages locked.
    state_ = MakeEditorState(oem_, dataFolder_);
    TakeGunKeyList(state_, programFolder_);
    // The macro library of the storage mode. A library that cannot be read is not replaced:
    // the user is told once the window shows, and the editor starts with an empty one that it
    // does not save over the file.
    if (const Status library = state_.macroBook.Load(dataFolder_); !library) {
        state_.macroLibraryUnread = true;
        QTimer::singleShot(0, this, [this, detail = library.error().detail] {
            RefreshFormMessagDialog(
                QString::fromStdString("The macro library cannot be read: " + detail + "."));
        });
    }
    if (!device.backend)
        device.backend = std::make_unique<HidapiBackend>();
    if (!device.clock)
        device.clock = std::make_unique<SystemClock>();
    std::unique_ptr<DriverInterfaces> driver;
    if (!oem_.eepromMode)
        driver = std::make_unique<SubstituteDriver>(dataFolder_, kSubstituteDriverId);
    device_ = new DeviceController(*this, state_, std::move(device.backend),
                                   std::move(device.clock), std::move(driver));
    actions_ = std::make_unique<ActionButtons>(*this);
    systemMouse_ = std::move(device.systemMouse);
    input_ = std::move(device.input);
    CreatePageController(1);
    navigation_->Wire(1);
    actions_->Wire(1);
    pagesReady_ = true;
    RefreshErrorAP();
    RefreshUI();
    displaySet_->SelectLanguage(languageIndex());
    update();
}

int TForm1::languageIndex() const {
    return navigation_->view().displaySet;
}

const LanguageTable& TForm1::languageTable() const {
    return BuiltInLanguageTables()[static_cast<std::size_t>(languageIndex() - 1)];
}

QString TForm1::LanguageText(const QString& key) const {
    return QString::fromStdString(languageTable().Text(key.toStdString()));
}

PageContext TForm1::MakePageContext() {
    return PageContext{
        *this,
        state_,
        *controls_,
        navigation_->view(),
        *device_,
        [this](const QString& key) { return LanguageText(key); },
        [this]() -> const LanguageTable& { return languageTable(); },
        [this]() -> const LayoutPlan& { return displaySet_->plan(); },
        [this](const QString& text) { RefreshFormMessagDialog(text); },
        [this] { RefreshUI(); },
        [this] { navigation_->StopRolling(); },
    };
}

PageController& TForm1::CreatePageController(int n) {
    std::unique_ptr<PageController> page;
    switch (n) {
    case 1: {
        auto assignment =
            std::make_unique<AssignmentPage>(MakePageContext(), [this] { OpenGunPage(); });
        assignmentPage_ = assignment.get();
        page = std::move(assignment);
        break;
    }
    case 2:
        page = std::make_unique<SettingsPage>(
            MakePageContext(), systemMouse_ ? std::move(systemMouse_) : MakeDesktopMouseSettings());
        break;
    case 3:
        page = std::make_unique<LightingPage>(MakePageContext());
        break;
    case 4: {
        auto macros = std::make_unique<MacroPage>(
            MakePageContext(), input_ ? std::move(input_) : MakeDesktopInputCapture(*this));
        macroPage_ = macros.get();
        page = std::move(macros);
        break;
    }
    default: {
        auto gun = std::make_unique<GunPage>(
            MakePageContext(),
            GunPageNavigation{[this] { navigation_->SelectPage(5); },
                              [this](int keyMode) { navigation_->ShowKeyModePage(keyMode); }});
        gunPage_ = gun.get();
        page = std::move(gun);
        break;
    }
    }
    pageControllers_.push_back(std::move(page));
    return *pageControllers_.back();
}

void TForm1::EnsurePage(int n) {
    if (n < 1 || n > 5 || built_[static_cast<std::size_t>(n - 1)] || !pagesReady_)
        return;
    BuildPageControls(n);
    // As the rest of the window is now: the display set's pictures, places, colours and
    // captions, the chrome as copy 1 wears it, the lock of the no-device state.
    displaySet_->ApplyToPage(n);
    if (n == 4)
        SetMacroRowHeights();
    if (n <= 4) {
        for (const ChromeButton& b : kChromeButtons) {
            const QString stem = "Img_" + QString::fromLatin1(b.stem);
            controls_->SetArt(QString("%1_%2").arg(stem).arg(n), controls_->ArtOf(stem + "_1"));
        }
        overlays_[static_cast<std::size_t>(n - 1)]->setVisible(BusyOverlayVisible());
        navigation_->Wire(n);
        actions_->Wire(n);
    }
    CreatePageController(n).RefreshFromStore();
}

void TForm1::BuildAllPages() {
    for (int n = 1; n <= 5; ++n)
        EnsurePage(n);
}

bool TForm1::pageBuilt(int n) const {
    return n >= 1 && n <= 5 && built_[static_cast<std::size_t>(n - 1)];
}

void TForm1::SetMacroRowHeights() {
    for (const char* list : {"LB_PCMacroName", "LB_macro"})
        if (auto* l = controls_->Get<SkinList>(list))
            l->SetRowHeight(displaySet_->colours().macroNameHeight);
}

MacroPage& TForm1::macroPage() {
    EnsurePage(4);
    return *macroPage_;
}

void TForm1::SetApplicationTitle(const QString& title) {
    applicationTitle_ = title;
    QApplication::setApplicationDisplayName(title);
}

void TForm1::OpenGunPage() {
    EnsurePage(5);
    gunPage_->OpenGunPage(assignmentPage().selectedButton());
}

void TForm1::RefreshUI() {
    for (const auto& page : pageControllers_)
        page->RefreshFromStore();
}

void TForm1::RefreshFormMessagDialog(const QString& text) {
    // The dialog takes the form's font: the language table's family.
    setFont(SkinFont(font(), displaySet_->fontName()));
    Dialogs().ShowMessage(this, applicationTitle_, text);
}

void TForm1::RefreshErrorAP() {
    noDeviceState_ = true;
    navigation_->ShowNoDevicePage();
    ShowBusyOverlay();
}

void TForm1::LeaveNoDeviceState() {
    noDeviceState_ = false;
    // As a click on the "Key" button: page 1 shows key mode 1, which becomes the mouse's
    // current key mode.
    state_.store.keyMode = 0;
    navigation_->SelectPage(1);
}

void TForm1::WaitWithMessages(int ms) {
    for (int slice = 0; slice < ms / 10; ++slice) {
        device_->clock().SleepFor(std::chrono::milliseconds(10));
        LetMessagesRun();
    }
}

TForm1::~TForm1() = default;

void TForm1::LoadWindowBackground() {
    background_ = SkinKeyedPixmap(kStartBackground);
    designSize_ = background_.size();
}

void TForm1::SetUpWindow() {
    setFixedSize(designSize_);
    // The shape of the window is the shape of the artwork: the key colour becomes alpha (which
    // a compositor or Wayland honours) and the same pixels make a mask (a real shaped window on
    // X11 without a compositor).
    setAttribute(Qt::WA_TranslucentBackground);
    if (!background_.isNull() && background_.hasAlphaChannel())
        setMask(SkinKeyedShape(kStartBackground));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Integer division toward zero; a screen smaller than the window gives negative
        // positions, used as they are.
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - designSize_.width()) / 2,
             s.top() + (s.height() - designSize_.height()) / 2);
    }
    programFolder_ = ProgramFolder();

    for (int n = 1; n <= 5; ++n) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("gbPage%1").arg(n));
        page->setGeometry(0, 0, designSize_.width(), designSize_.height());
        const std::string baseName = "Img_Base_" + std::to_string(n);
        auto* base = static_cast<SkinLabel*>(controls_->Add(
            {baseName.c_str(), ControlKind::Image, 0, 0, designSize_.width(), designSize_.height()},
            page));
        connect(base, &SkinLabel::pressed, this, &TForm1::Img_BaseMouseDown);
        base->installEventFilter(this);
        pages_[n - 1] = page;
        imgBase_[n - 1] = base;
    }
    ShowPage(1);
}

void TForm1::BuildPageControls(int n) {
    // Bottom to top: background, content panel, the page's controls, the busy overlay, the
    // chrome. The overlay locks the editors while no mouse is read; the chrome above it still
    // answers, so the window can be closed, moved, switched to another language and asked for
    // a page (which explains that no mouse is there).
    const auto at = static_cast<std::size_t>(n - 1);
    built_[at] = true;
    QWidget* page = pages_[at];
    const std::string panel = "Img_P" + std::to_string(n);
    controls_->Add({panel.c_str(), ControlKind::Image}, page);
    switch (n) {
    case 1:
        BuildAssignmentPage(*controls_, page);
        ApplySpecialKeyList(*controls_, oem_.settings.specialConfig);
        break;
    case 2:
        BuildSettingsPage(*controls_, page);
        break;
    case 3:
        BuildLightingPage(*controls_, page);
        break;
    case 4:
        BuildMacroPage(*controls_, page);
        break;
    default:
        BuildGunPage(*controls_, page);
        return;
    }
    auto* overlay = new BusyOverlay(QString("Disable_All_%1").arg(n), page);
    overlay->setGeometry(0, 0, designSize_.width(), designSize_.height());
    overlay->installEventFilter(this);
    overlays_[at] = overlay;
    BuildWindowChrome(*controls_, page, n);
    // The brand places the web link; its click area takes the picture's size.
    QWidget* image = controls_->Find(QString("Img_Web_%1").arg(n));
    QWidget* link = controls_->Find(QString("Btn_Web_%1").arg(n));
    image->move(oem_.settings.webX, oem_.settings.webY);
    link->setGeometry(image->geometry());
}

void TForm1::SetBackgroundArt(const QString& art) {
    const QPixmap pixmap = SkinKeyedPixmap(art);
    if (pixmap.isNull())
        return;
    for (SkinLabel* base : imgBase_)
        base->setPixmap(pixmap);
}

void TForm1::CreateLoadingWindow() {
    loadingWindow_ = new TFormLoadingUI(this);
    loadingWindow_->CentreOn(*this, kLoadingWindowDrop);
    devTimerFirst_->start();
}

TFormLoadingUI* TForm1::loadingWindow() const {
    return loadingWindow_;
}

void TForm1::ShowBusyOverlay() {
    for (QWidget* o : overlays_)
        if (o != nullptr)
            o->show();
}

void TForm1::HideBusyOverlay() {
    for (QWidget* o : overlays_)
        if (o != nullptr)
            o->hide();
}

bool TForm1::BusyOverlayVisible() const {
    return overlays_[0]->isVisibleTo(const_cast<TForm1*>(this));
}

void TForm1::LetMessagesRun() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::ShowLoadingWindow() {
    if (!loadingWindow_)
        return;
    loadingWindow_->CentreOn(*this);
    loadingWindow_->show();
    loadingWindow_->raise();
    LetMessagesRun();
}

void TForm1::HideLoadingWindow() {
    if (!loadingWindow_)
        return;
    loadingWindow_->hide();
    LetMessagesRun();
}

void TForm1::BringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // A window that was iconified or unmapped behind Qt's back is still "visible" to Qt;
    // showing it again maps it.
    if (windowHandle() != nullptr && !windowHandle()->isExposed())
        hide();
    show();
    raise();
    activateWindow();
}

int TForm1::currentPage() const {
    for (int n = 1; n <= 5; ++n) {
        if (pages_[n - 1]->isVisibleTo(const_cast<TForm1*>(this)))
            return n;
    }
    return 0;
}

void TForm1::ShowPage(int n) {
    EnsurePage(n);
    for (int k = 1; k <= 5; ++k)
        pages_[k - 1]->setVisible(k == n);
}

void TForm1::Img_BaseMouseDown(QMouseEvent* event) {
    // Borderless: the background is the caption bar. The system moves the window where it
    // can (X11 window managers, Wayland); elsewhere the window follows the pointer itself.
    QWindow* handle = windowHandle();
    manualDrag_ = handle == nullptr || !handle->startSystemMove();
    if (manualDrag_)
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool isBase = std::find(imgBase_.begin(), imgBase_.end(), watched) != imgBase_.end();
    const bool isOverlay =
        std::find(overlays_.begin(), overlays_.end(), watched) != overlays_.end();
    if (!isBase && !isOverlay)
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        // The backgrounds report presses themselves; the overlays drag the window too.
        if (isOverlay && mouse->button() == Qt::LeftButton)
            Img_BaseMouseDown(mouse);
        break;
    case QEvent::MouseMove:
        if (manualDrag_ && (mouse->buttons() & Qt::LeftButton))
            move(mouse->globalPosition().toPoint() - dragOffset_);
        break;
    case QEvent::MouseButtonRelease:
        manualDrag_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Btn_Exit_0Click() {
    close();
}

void TForm1::FormCloseQuery() {
    device_->CloseDevice();
    state_.assignedDriverMacros.clear();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing is always allowed.
    FormCloseQuery();
    if (loadingWindow_)
        loadingWindow_->close();
    event->accept();
}

} // namespace orln7a
