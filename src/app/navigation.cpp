/*
 * Holds the view state, meaning the current page and display set, and shows it through the page
 * buttons, the hidden selector radios and the page's panel picture. Wire connects the hover, press
 * and click signals of each chrome label copy to artwork swaps and handlers. Hovering also starts
 * a timer that rolls the label's caption, which is restored when the pointer leaves. Page clicks
 * are refused while a flow runs or no device is open. The form and DisplaySet move the view
 * through SelectPage, ShowKeyModePage, SetDisplaySet and RefreshAPPage.
 */
#include "app/navigation.h"

#include "app/device_controller.h"
#include "app/display_set.h"
#include "app/tform1.h"
#include "oem/control_families.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <array>

namespace orln7a {

namespace {

// One caption step every 200 ms.
constexpr int kLabelRunMs = 200;

// The page buttons' stems, in the order of ViewState::Page.
const std::array<const char*, 5> kPageStems = {"Main", "Second", "Adv", "Breath", "Macro"};
// The hidden selector radios that mirror the view, in the same order.
const std::array<const char*, 5> kPageSelectors = {"rb_1", "rb_2", "rb_4", "rb_5", "rb_6"};

// Copy("Img_Web", 3) gives "Img_Web_3".
QString Copy(const QString& stem, int n) {
    return QString("%1_%2").arg(stem).arg(n);
}

} // namespace

Navigation::Navigation(TForm1& form) : form_(form) {
    labelRun_ = new QTimer(this);
    labelRun_->setObjectName("LabelRun");
    labelRun_->setInterval(kLabelRunMs);
    connect(labelRun_, &QTimer::timeout, this, &Navigation::LabelRunTimer);
}

// A missing label is skipped silently. Every label wired here rolls its caption on hover and stops
// when the pointer leaves.
void Navigation::WireFamily(const QString& stem, int copy) {
    // A chrome stem names copy `copy`; with 0 the stem is the label's whole name.
    SkinLabel* label = form_.controls().Label(copy > 0 ? Copy("Btn_" + stem, copy) : stem);
    if (label == nullptr)
        return;
    connect(label, &SkinLabel::entered, this, [this, label] { StartRolling(label); });
    connect(label, &SkinLabel::left, this, [this] { StopRolling(); });
}

// Called once per copy. Each handler is connected only when Btn_<stem>_<copy> exists. The nine key
// labels are wired only for copy 1, so they get a single set of connections.
void Navigation::Wire(int copy) {
    SkinControls& c = form_.controls();
    auto each = [&c, copy](const QString& stem, auto&& fn) {
        if (SkinLabel* l = c.Label(Copy("Btn_" + stem, copy)))
            fn(l, copy);
    };
    // Action buttons: the pointer lights all four copies.
    for (const std::string_view action : ChromeStems(ChromeRole::Action)) {
        const QString stem = QString::fromLatin1(action);
        const QString img = "Img_" + stem;
        each(stem, [&](SkinLabel* l, int) {
            connect(l, &SkinLabel::entered, this, [&c, img] {
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy(img, k), "BtnS_02");
            });
            connect(l, &SkinLabel::left, this, [&c, img] {
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy(img, k), "BtnS_01");
            });
        });
        WireFamily(stem, copy);
    }
    // Page buttons: this copy lit; on leaving the selected page's button is selected again.
    const std::array<void (Navigation::*)(), 5> pageClicks = {
        &Navigation::Btn_Main_0Click, &Navigation::Btn_Second_0Click, &Navigation::Btn_Adv_0Click,
        &Navigation::Btn_Breath_0Click, &Navigation::Btn_Macro_0Click};
    for (std::size_t i = 0; i < kPageStems.size(); ++i) {
        const QString stem = kPageStems[i];
        each(stem, [&, stem, i](SkinLabel* l, int n) {
            const QString img = Copy("Img_" + stem, n);
            connect(l, &SkinLabel::entered, this, [&c, img] { c.SetArt(img, "SetS_02"); });
            // On leave, the selected page's four copies are lit again. Nothing is re-lit with no
            // device or on the gun page, which has no page button.
            connect(l, &SkinLabel::left, this, [this, &c, img] {
                c.SetArt(img, "SetS_01");
                if (form_.noDeviceState() || view_.page == ViewState::Page::Gun)
                    return;
                const QString selected = kPageStems[static_cast<std::size_t>(view_.page)];
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy("Img_" + selected, k), "SetS_03");
            });
            connect(l, &SkinLabel::clicked, this, pageClicks[i]);
        });
        WireFamily(stem, copy);
    }
    // Language buttons.
    for (int lang = 1; lang <= 3; ++lang) {
        const QString stem = QString("Lang%1").arg(lang);
        each(stem, [&, stem, lang](SkinLabel* l, int n) {
            const QString img = Copy("Img_" + stem, n);
            connect(l, &SkinLabel::entered, this, [&c, img] { c.SetArt(img, "Lang_02"); });
            // After the hovered copy is reset, the current display set's four language copies are
            // marked again, which restores the hovered one if it is the current language.
            connect(l, &SkinLabel::left, this, [this, &c, img] {
                c.SetArt(img, "Lang_01");
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy(QString("Img_Lang%1").arg(view_.displaySet), k), "Lang_03");
            });
            connect(l, &SkinLabel::clicked, this,
                    [this, lang] { form_.displaySet().SelectLanguage(lang); });
        });
        WireFamily(stem, copy);
    }
    // Close and minimise light all copies.
    for (const auto& [stem, normal, over] : std::array<std::array<const char*, 3>, 2>{
             {{"Exit", "ExitS_01", "ExitS_02"}, {"Mini", "MiniS_01", "MiniS_02"}}}) {
        const QString img = QString("Img_") + stem;
        const QString overArt = over, normalArt = normal;
        each(stem, [&, img, overArt, normalArt](SkinLabel* l, int) {
            connect(l, &SkinLabel::entered, this, [&c, img, overArt] {
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy(img, k), overArt);
            });
            connect(l, &SkinLabel::left, this, [&c, img, normalArt] {
                for (int k = 1; k <= 4; ++k)
                    c.SetArt(Copy(img, k), normalArt);
            });
        });
        WireFamily(stem, copy);
    }
    each("Exit", [this](SkinLabel* l, int) {
        connect(l, &SkinLabel::clicked, &form_, &TForm1::Btn_Exit_0Click);
    });
    each("Mini", [this](SkinLabel* l, int) {
        connect(l, &SkinLabel::clicked, this, &Navigation::Btn_Minimize_0Click);
    });
    // The web link answers only while a mouse is connected; it does not roll.
    each("Web", [&](SkinLabel* l, int) {
        // Every web picture change is skipped in the no-device state, so the link looks inert
        // there.
        auto setAll = [this, &c](const char* art) {
            if (form_.noDeviceState())
                return;
            for (int k = 1; k <= 4; ++k)
                c.SetArt(Copy("Img_Web", k), art);
        };
        connect(l, &SkinLabel::entered, this, [setAll] { setAll("WebS_03"); });
        connect(l, &SkinLabel::left, this, [setAll] { setAll("WebS_01"); });
        connect(l, &SkinLabel::pressed, this, [setAll] { setAll("WebS_02"); });
        connect(l, &SkinLabel::clicked, this, &Navigation::Btn_Web_0Click);
    });
    if (copy != 1)
        return;
    // The nine button labels.
    for (int k = 1; k <= 9; ++k) {
        SkinLabel* l = c.Label(QString("Key%1").arg(k));
        if (l == nullptr)
            continue;
        const QString img = QString("Img_Key%1").arg(k);
        connect(l, &SkinLabel::entered, this, [&c, img] { c.SetArt(img, "KeyS_02"); });
        connect(l, &SkinLabel::left, this, [&c, img] { c.SetArt(img, "KeyS_01"); });
        WireFamily(l->objectName(), 0);
    }
}

// Resets all twenty page-button pictures, four copies of five pages, to SetS_01.
void Navigation::ButtonTypeB_1IconInit() {
    for (const char* stem : kPageStems)
        for (int n = 1; n <= 4; ++n)
            form_.controls().SetArt(Copy(QString("Img_") + stem, n), "SetS_01");
}

// The gun page has no selector radio. The display set's radio is rb_Lang<n>. A radio that cannot
// be found is skipped.
void Navigation::WriteSelectors() {
    SkinControls& c = form_.controls();
    if (view_.page != ViewState::Page::Gun)
        if (auto* r = c.Get<QAbstractButton>(kPageSelectors[static_cast<std::size_t>(view_.page)]))
            r->setChecked(true);
    if (auto* r = c.Get<QAbstractButton>(QString("rb_Lang%1").arg(view_.displaySet)))
        r->setChecked(true);
}

// Resets every page button and then lights the four copies of the selected one. The gun page
// leaves the page buttons as they were. Finally the shown page's panel picture is set for the
// current display set.
void Navigation::ShowView() {
    SkinControls& c = form_.controls();
    WriteSelectors();
    const int page = view_.windowPage();
    form_.ShowPage(page);
    if (view_.page != ViewState::Page::Gun) {
        ButtonTypeB_1IconInit();
        const QString stem = kPageStems[static_cast<std::size_t>(view_.page)];
        for (int n = 1; n <= 4; ++n)
            c.SetArt(Copy("Img_" + stem, n), "SetS_03");
    }
    c.SetArt(QString("Img_P%1").arg(page), form_.displaySet().PanelArt(page));
}

// The checks run in this order: a running flow ignores the click silently, a closed device shows
// Str020, and the no-device state ignores the click silently.
void Navigation::PageButtonClick(ViewState::Page page) {
    // Inert while an operation with the mouse runs; the click is not kept for later.
    if (form_.device().FlowRunning())
        return;
    if (!form_.device().deviceOpen()) {
        form_.RefreshFormMessagDialog(form_.LanguageText("Str020"));
        return;
    }
    if (form_.noDeviceState())
        return;
    view_.page = page;
    // Choosing which key mode page 1 shows also makes it the mouse's current one.
    if (page == ViewState::Page::Main)
        form_.state().store.keyMode = 0;
    else if (page == ViewState::Page::Second)
        form_.state().store.keyMode = 1;
    ShowView();
    form_.RefreshUI();
}

void Navigation::Btn_Main_0Click() {
    PageButtonClick(ViewState::Page::Main);
}
void Navigation::Btn_Second_0Click() {
    PageButtonClick(ViewState::Page::Second);
}
void Navigation::Btn_Adv_0Click() {
    PageButtonClick(ViewState::Page::Adv);
}
void Navigation::Btn_Breath_0Click() {
    PageButtonClick(ViewState::Page::Breath);
}
void Navigation::Btn_Macro_0Click() {
    PageButtonClick(ViewState::Page::Macro);
}

void Navigation::RefreshAPPage() {
    ShowView();
}

// The numbering here differs from ViewState: 1 is Main, 2 is Adv, 5 is Gun. Second cannot be
// reached this way. Values outside 1..5 are ignored.
void Navigation::SelectPage(int page) {
    static const std::array<ViewState::Page, 5> pages = {
        ViewState::Page::Main, ViewState::Page::Adv, ViewState::Page::Breath,
        ViewState::Page::Macro, ViewState::Page::Gun};
    if (page < 1 || page > 5)
        return;
    view_.page = pages[static_cast<std::size_t>(page - 1)];
    ShowView();
    form_.RefreshUI();
}

// Key mode 2 shows Second; any other value shows Main.
void Navigation::ShowKeyModePage(int keyMode) {
    view_.page = keyMode == 2 ? ViewState::Page::Second : ViewState::Page::Main;
    ShowView();
    form_.RefreshUI();
}

// Unlike the other page changes, this one does not refresh the UI afterwards.
void Navigation::ShowNoDevicePage() {
    view_.page = ViewState::Page::Main;
    ShowView();
}

// Only the state and the radios change here. DisplaySet applies the set's artwork and captions.
void Navigation::SetDisplaySet(int n) {
    view_.displaySet = n;
    WriteSelectors();
}

void Navigation::Btn_Minimize_0Click() {
    form_.showMinimized();
}

// Does nothing when the link is disabled or the address is empty.
void Navigation::Btn_Web_0Click() {
    const OemSettings& oem = form_.oemSettings();
    if (!oem.webEnable || oem.web.empty())
        return;
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(oem.web)));
}

// The name and caption are recorded even for a disabled label, so leaving still restores the
// caption. The timer starts only for an enabled label.
void Navigation::StartRolling(SkinLabel* label) {
    rollName_ = label->objectName();
    rollCaption_ = label->text();
    rollText_ = rollCaption_;
    rollCounter_ = 0;
    if (label->isEnabled())
        labelRun_->start();
}

// Restores the caption and clears the name, so a second call only stops the timer.
void Navigation::StopRolling() {
    labelRun_->stop();
    if (rollName_.isEmpty())
        return;
    form_.controls().SetCaption(rollName_, rollCaption_);
    rollName_.clear();
}

void Navigation::ResetRolling() {
    // The label under the pointer keeps rolling, from its caption in the new language, and
    // gets that caption back when the pointer leaves.
    if (rollName_.isEmpty())
        return;
    rollCaption_ = form_.controls().CaptionOf(rollName_);
    rollText_ = rollCaption_;
    rollCounter_ = 0;
}

// Rolls only when trEnable is set. The first tick sets the counter to 1 and inserts four spaces:
// "Save" becomes "ave    S", then "ve    Sa", one character per tick. Past 20 the counter restarts
// at 2, so the spaces are inserted only once per hover.
void Navigation::LabelRunTimer() {
    if (!form_.oemSettings().trEnable || rollName_.isEmpty() || rollText_.isEmpty())
        return;
    if (++rollCounter_ > 20)
        rollCounter_ = 2;
    const QString first = rollText_.left(1), rest = rollText_.mid(1);
    rollText_ = rollCounter_ == 1 ? rest + "    " + first : rest + first;
    form_.controls().SetCaption(rollName_, rollText_);
}

} // namespace orln7a
