/*
 * Wires page 1's skin controls to the button-assignment rules. Clicking one of the nine button
 * labels records it in selected_ and opens the main menu beside it. Hovering over menu entries
 * opens or closes submenus. A click on a leaf entry or a macro name, or the assembly dialog's
 * result, stores a code for the selected button under the key mode being viewed. After each change
 * the captions are rebuilt from the store by RefreshKeyCaptions rather than edited directly.
 * Control lookups may fail, so most uses check for null.
 */
#include "keys/assignment_page.h"

#include "keys/button_assignment.h"
#include "keys/key_capture_dialogs.h"
#include "keys/key_function_name.h"
#include "keys/key_function_table.h"
#include "keys/long_press_options.h"
#include "keys/menu_placement.h"
#include "oem/language_table.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "sync/macro_assignment.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"
#include "ui/skin_list.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace orln7a {

namespace {

// A caption is " " + bullet + " " + the function's name.
constexpr int kCaptionLead = 3;
// The rows of the macro name list under the button menu.
constexpr int kMacroNameRowHeight = 22;
constexpr int kMacroNameRowPadding = 6;

// The widget's geometry in its parent's coordinates, which is the form the menu placement
// functions take.
MenuRect RectOf(const QWidget* w) {
    return {w->x(), w->y(), w->width(), w->height()};
}

// Builds from data and size, so the view need not be null-terminated; the bytes are read as
// Latin-1.
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

} // namespace

AssignmentPage::AssignmentPage(PageContext context, std::function<void()> openGunPage)
    : ctx_(std::move(context)), openGunPage_(std::move(openGunPage)) {
    SkinControls& c = ctx_.controls;
    // A missing label leaves its slot null and unconnected. Slot k-1 holds label k, and its click
    // passes k, which is 1..9.
    for (int k = 1; k <= 9; ++k) {
        SkinLabel* key = c.Require<SkinLabel>(QString("Key%1").arg(k));
        keys_[static_cast<std::size_t>(k - 1)] = key;
        if (key)
            connect(key, &SkinLabel::clicked, this, [this, k] { ShowPnlMain_OnClick(k); });
    }
    // Adds one Menu per kMenuPanels panel, in table order; the panel pointer may be null. The
    // first Menu is used as the main menu elsewhere.
    for (const MenuPanel& panel : kMenuPanels)
        menus_.push_back({&panel, c.Require<QWidget>(Name(panel.name))});
    names_ = c.Require<SkinList>(Name(kMacroNameList));
    if (names_) {
        // The list then receives mouse moves with no button held.
        names_->setMouseTracking(true);
        connect(names_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { LB_NameClick(names_->row(item)); });
    }
    const std::array<void (AssignmentPage::*)(), 3> longPressClicks = {
        &AssignmentPage::IB_ComboKey1Click, &AssignmentPage::IB_ComboKey2Click,
        &AssignmentPage::IB_ComboKey3Click};
    for (std::size_t i = 0; i < 3; ++i) {
        longPress_[i] = c.Require<SkinLabel>(QString("IB_ComboKey%1").arg(i + 1));
        longPressArt_[i] = c.Require<QWidget>(QString("Img_ComboKey%1").arg(i + 1));
        if (longPress_[i])
            connect(longPress_[i], &SkinLabel::clicked, this, longPressClicks[i]);
    }
    // Must run after menus_ is filled. Its slots capture references to menus_ elements, so menus_
    // must not grow or shrink afterwards.
    WireMenus();
    // A click anywhere else on the page closes the menus.
    for (const char* background : {"Img_Base_1", "Img_P1"})
        if (QWidget* w = c.Require<QWidget>(background))
            w->installEventFilter(this);
}

AssignmentPage::~AssignmentPage() = default;

void AssignmentPage::WireMenus() {
    for (const Menu& menu : menus_) {
        for (const MenuEntry& entry : menu.spec->entries) {
            SkinLabel* label = ctx_.controls.Require<SkinLabel>(Name(entry.name));
            // Entries are matched to labels by name; an entry whose label is missing gets no
            // handlers.
            if (label == nullptr)
                continue;
            connect(label, &SkinLabel::entered, this,
                    [this, &menu, &entry, label] { EntryEntered(menu, entry, label); });
            connect(label, &SkinLabel::left, this, [this, label] { EntryLeft(label); });
            connect(label, &SkinLabel::clicked, this,
                    [this, &menu, &entry, label] { EntryClicked(menu, entry, label); });
        }
    }
}

// The macro name list is found by its own name. Any other name is looked up among the panels, with
// null for an unknown name.
QWidget* AssignmentPage::MenuWidget(std::string_view name) const {
    if (name == kMacroNameList)
        return names_;
    for (const Menu& m : menus_)
        if (m.spec->name == name)
            return m.panel;
    return nullptr;
}

void AssignmentPage::RefreshFromStore() {
    // A menu's button may show another function now, or its entries another language.
    HideAllMenu();
    RefreshKeyCaptions();
    RefreshLongPressOptions();
    RefreshMacroNames();
    // The last row of the main menu, "Fire Macro", shows only in the key mode 2 view of a brand
    // with the gun display.
    const OemSettings& oem = ctx_.state.oem.settings;
    QWidget* main = menus_.front().panel;
    if (main == nullptr)
        return;
    // Key mode 2 with gdEnable gets the taller height, which includes the Fire Macro row.
    main->resize(main->width(), ViewedKeyMode() == 2 && oem.gdEnable ? oem.mainPnlHeightWithGun
                                                                     : oem.mainPnlHeightWithNoGun);
    // A row the height cuts off is not shown at all, rather than as a sliver.
    for (QWidget* row : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        row->setVisible(row->geometry().bottom() < main->height() - 1);
}

void AssignmentPage::RefreshKeyCaptions() {
    // Macro buttons are named from the slot names, or in driver mode from the driver macros.
    const std::vector<std::string> macroNames = MacroButtonNames(ctx_.state);
    KeyNameSources sources;
    sources.eepromMode = ctx_.state.eepromMode();
    sources.macroNames = macroNames;
    sources.gunKeyListLoaded = ctx_.state.gunKeys.loaded;
    sources.gunKeySlots = ctx_.state.gunKeys.codes;
    // Each label that exists takes the name at its own index.
    const auto names = ButtonNames(ctx_.state.store, ViewedKeyMode(), ctx_.language(), sources);
    for (std::size_t k = 0; k < keys_.size(); ++k)
        if (keys_[k])
            keys_[k]->setText(QString::fromStdString(names[k]));
}

std::array<std::string, 9> AssignmentPage::ShownNames() const {
    std::array<std::string, 9> shown;
    for (std::size_t k = 0; k < keys_.size(); ++k)
        shown[k] = keys_[k] ? keys_[k]->text().toStdString() : std::string();
    return shown;
}

void AssignmentPage::RefreshMacroNames() {
    if (names_ == nullptr)
        return;
    // The list's signals are blocked while it is cleared and refilled.
    const QSignalBlocker quiet(names_);
    names_->clear();
    // Row i holds the book's name i, and LB_NameClick passes that row index back, so the list must
    // keep the book's order.
    for (const std::string& name : ctx_.state.macroBook.Names())
        names_->addItem(QString::fromStdString(name));
    // The row under the pointer takes the menu's hover colours, as the menu entries do.
    const LayoutColours& colours = ctx_.layout().colours;
    names_->SetRowHeight(kMacroNameRowHeight);
    names_->SetRowPadding(kMacroNameRowPadding);
    names_->SetRowColours(ToQColor(colours.menuText), ToQColor(colours.menuBack));
    names_->SetHighlightColours(ToQColor(colours.menuHoverText), ToQColor(colours.menuHoverBack));
}

void AssignmentPage::LB_NameClick(int row) {
    HideAllMenu();
    // Nothing is assigned until a button is selected, nor when the click hit no row (a negative
    // row).
    if (selected_ < 1 || selected_ > 9 || row < 0)
        return;
    const Status assigned =
        AssignLibraryMacro(ctx_.state, ViewedKeyMode(), selected_, static_cast<std::size_t>(row),
                           ShownNames(), ctx_.language());
    // A quiet error, or one without a message key, shows nothing. The captions are rebuilt either
    // way.
    if (!assigned && !assigned.error().quiet && !assigned.error().key.empty())
        ctx_.showMessage(ctx_.text(QString::fromStdString(assigned.error().key)));
    RefreshKeyCaptions();
}

void AssignmentPage::RefreshLongPressOptions() {
    const SettingsStore& store = ctx_.state.store;
    // Art i shows the checked or unchecked picture for option i+1, so the three controls follow
    // LongPressOption values 1..3.
    for (std::size_t i = 0; i < longPressArt_.size(); ++i)
        if (longPressArt_[i])
            ctx_.controls.SetArt(
                longPressArt_[i]->objectName(),
                LongPressChecked(store, static_cast<LongPressOption>(i + 1)) ? "CbS_E" : "CbS_D");
    // The third option's label and art are hidden unless GunKeyOptionShown allows it for this key
    // mode and layout.
    const bool gunOption = GunKeyOptionShown(ViewedKeyMode(), ctx_.state.oem.settings.gdEnable,
                                             ctx_.layout().comboKey3Enabled);
    for (QWidget* w : {static_cast<QWidget*>(longPress_[2]), longPressArt_[2]})
        if (w)
            w->setVisible(gunOption);
}

void AssignmentPage::HideAllMenu() {
    for (const Menu& m : menus_)
        if (m.panel)
            m.panel->hide();
    if (names_)
        names_->hide();
}

void AssignmentPage::ShowPnlMain_OnClick(int button) {
    SkinLabel* label = keys_[static_cast<std::size_t>(button - 1)];
    QWidget* main = menus_.front().panel;
    if (label == nullptr || main == nullptr)
        return;
    // Marks the clicked button's picture, then calls stopRolling when one is given.
    ctx_.controls.SetArt(QString("Img_Key%1").arg(button), "KeyS_01");
    if (ctx_.stopRolling)
        ctx_.stopRolling();
    HideAllMenu();
    // Later clicks on menu entries, macro names and the assembly result assign to this button.
    selected_ = button;
    const MenuPoint at = MainMenuPlace(RectOf(label), main->width(), main->height(),
                                       ctx_.window.width(), ctx_.window.height());
    main->move(at.x, at.y);
    main->show();
    main->raise();
}

// Hides every panel except the main menu, and also keeps the special menu when keepSpecial is set.
// The macro list is hidden in every case.
void AssignmentPage::CloseSubMenus(bool keepSpecial) {
    for (const Menu& m : menus_)
        if (m.panel && m.spec->role != MenuRole::Main &&
            !(keepSpecial && m.spec->role == MenuRole::Special))
            m.panel->hide();
    if (names_)
        names_->hide();
}

void AssignmentPage::OpenBeside(const Menu& parent, SkinLabel* entry, std::string_view name) {
    QWidget* sub = MenuWidget(name);
    if (sub == nullptr || parent.panel == nullptr)
        return;
    // Beside the main menu the room is the layout's special menu width; beside any other menu it
    // is the submenu's own width.
    const int room =
        parent.spec->role == MenuRole::Main ? ctx_.layout().colours.specialMenuWidth : sub->width();
    const MenuPoint at =
        SubMenuPlace(RectOf(parent.panel), RectOf(entry), sub->width(), sub->height(), room,
                     ctx_.window.width(), ctx_.window.height());
    sub->move(at.x, at.y);
    sub->show();
    sub->raise();
}

void AssignmentPage::EntryEntered(const Menu& menu, const MenuEntry& entry, SkinLabel* label) {
    const LayoutColours& colours = ctx_.layout().colours;
    ctx_.controls.SetTextColour(label, ToQColor(colours.menuHoverText));
    ctx_.controls.SetBackground(label, ToQColor(colours.menuHoverBack));
    // Entries of the main menu keep at most one submenu open at a time.
    if (menu.spec->role == MenuRole::Main) {
        // `KeyByTagMouseEnter`: an entry with a submenu opens it, the others close them all.
        CloseSubMenus(false);
        if (!entry.opens.empty())
            OpenBeside(menu, label, entry.opens);
        return;
    }
    // An entry outside the main menu that opens something does so without closing the menus
    // already open.
    if (!entry.opens.empty()) {
        // The DPI submenu opens beside the special menu, which stays open.
        OpenBeside(menu, label, entry.opens);
        return;
    }
    // `KeyStatusMouseEnter`: a leaf of the special or computer menu closes the DPI submenu.
    if (menu.spec->role == MenuRole::Special || menu.spec->name == "Pnl_MyPC")
        if (QWidget* dpi = MenuWidget("Pnl_CPIKey"))
            dpi->hide();
}

void AssignmentPage::EntryLeft(SkinLabel* label) {
    ctx_.controls.SetTextColour(label, ToQColor(ctx_.layout().colours.menuText));
    ctx_.controls.SetBackground(label, Qt::transparent);
}

void AssignmentPage::EntryClicked(const Menu& menu, const MenuEntry& entry, SkinLabel* label) {
    // An entry with a submenu does nothing on click. So does a main menu entry other than these
    // two.
    if (entry.name == "Key_Assembly") {
        Key_AssemblyClick();
    } else if (entry.name == "Key_FireMacro") {
        HideAllMenu();
        if (openGunPage_)
            openGunPage_();
    } else if (entry.opens.empty() && menu.spec->role != MenuRole::Main) {
        KeyStatusOnClick(label);
    }
}

void AssignmentPage::KeyStatusOnClick(SkinLabel* entry) {
    HideAllMenu();
    if (selected_ < 1 || selected_ > 9 || entry == nullptr)
        return;
    const KeyFunctionEntry* function = nullptr;
    // The loop does not stop at a match, so the last table entry with this menu item is used.
    for (const KeyFunctionEntry& f : KeyFunctionTable)
        if (QString::fromLatin1(f.menuItem.data(), static_cast<int>(f.menuItem.size())) ==
            entry->objectName())
            function = &f;
    if (function == nullptr)
        return;
    SkinLabel* label = keys_[static_cast<std::size_t>(selected_ - 1)];
    // Drops the three-character lead of space, bullet and space, leaving only the function's name.
    const QString name = entry->text().mid(kCaptionLead);
    // The label is set before the check because CheckLeftClickRule compares what the labels show,
    // including the new name.
    label->setText(name);
    // The rule compares what the labels show now.
    const LanguageTable& language = ctx_.language();
    if (const Status rule =
            CheckLeftClickRule(ShownNames(), selected_, name.toStdString(), language);
        !rule) {
        // When the rule is broken, the label shows the Str210 text and nothing is stored.
        label->setText(QString::fromStdString(language.Text("Str210")));
        ctx_.showMessage(ctx_.text(QString::fromStdString(rule.error().key)));
        return;
    }
    const std::string code =
        GetKeyFunctionCodeByTag(function->menuTag, ctx_.state.aimIndex.value_or(0));
    if (const auto parsed = ParseKeyFunctionCode(code))
        (void)AssignButtonCode(ctx_.state.store, ctx_.state.copy, ViewedKeyMode(), selected_,
                               *parsed);
    RefreshKeyCaptions();
}

void AssignmentPage::Key_AssemblyClick() {
    HideAllMenu();
    if (selected_ < 1)
        return;
    // The dialog is parented to the window, which owns it. assemblyDialog_ is a QPointer, so it
    // becomes null once the dialog is destroyed.
    auto* dialog = new TForm2(&ctx_.window, ctx_.layout().dialogs.assemblyKey,
                              ctx_.text("FontName"), ctx_.language(),
                              [this](const AssemblyKeyResult& r) { ApplyAssemblyKey(r); }, {});
    assemblyDialog_ = dialog;
    dialog->Open();
}

void AssignmentPage::ApplyAssemblyKey(const AssemblyKeyResult& result) {
    // The combination replaces the button's function, whatever it was: the left-click rule
    // does not apply to it.
    if (selected_ < 1)
        return;
    (void)AssignButtonCode(ctx_.state.store, ctx_.state.copy, ViewedKeyMode(), selected_,
                           result.code);
    // Rebuilding from the store makes the label show the stored combination.
    RefreshKeyCaptions();
}

void AssignmentPage::IB_ComboKey1Click() {
    // Each toggle is followed by a refresh, so the checkbox art matches the store.
    ToggleLongPressOption(ctx_.state.store, LongPressOption::MiddleClick);
    RefreshLongPressOptions();
}

void AssignmentPage::IB_ComboKey2Click() {
    ToggleLongPressOption(ctx_.state.store, LongPressOption::Dpi);
    RefreshLongPressOptions();
}

void AssignmentPage::IB_ComboKey3Click() {
    ToggleLongPressOption(ctx_.state.store, LongPressOption::GunKey);
    RefreshLongPressOptions();
}

bool AssignmentPage::eventFilter(QObject* watched, QEvent* event) {
    // The press is not consumed: it still reaches the watched background after the menus close.
    if (event->type() == QEvent::MouseButtonPress)
        HideAllMenu();
    return QObject::eventFilter(watched, event);
}

} // namespace orln7a
