#pragma once

// Page 1's controller: the nine button labels, the assignment menus, the assembly key dialog and
// the long-press options. The rules it applies are in button_assignment.h and
// long_press_options.h; this class only turns clicks into them and shows the result.

#include "keys/key_capture_dialogs.h"
#include "oem/control_families.h"
#include "ui/page_controller.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orln7a {

class SkinLabel;
class SkinList;

class AssignmentPage : public QObject, public PageController {
    Q_OBJECT
public:
    // The page's controls are built already; they are looked up and wired once, here.
    // `openGunPage` shows the gun preset page ("Fire Macro").
    AssignmentPage(PageContext context, std::function<void()> openGunPage);
    ~AssignmentPage() override;

    void RefreshFromStore() override;
    // The nine labels named from the codes of the key mode shown.
    void RefreshKeyCaptions();
    // Closes every open assignment menu and the macro name list.
    void HideAllMenu();

    // A click on button label n (1..9): its main menu opens beside it.
    void ShowPnlMain_OnClick(int button);
    // A click on a leaf entry: the selected button takes the entry's function.
    void KeyStatusOnClick(SkinLabel* entry);
    void Key_AssemblyClick();
    void IB_ComboKey1Click();
    void IB_ComboKey2Click();
    void IB_ComboKey3Click();
    // A click on a macro of the macro name list: the selected button plays it.
    void LB_NameClick(int row);

    // The button whose menu is open (1..9), 0 when none.
    int selectedButton() const { return selected_; }
    // The open assembly key dialog, if any.
    TForm2* assemblyDialog() const { return assemblyDialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Menu {
        const MenuPanel* spec;
        QWidget* panel;
    };
    void WireMenus();
    void EntryEntered(const Menu& menu, const MenuEntry& entry, SkinLabel* label);
    void EntryLeft(SkinLabel* label);
    void EntryClicked(const Menu& menu, const MenuEntry& entry, SkinLabel* label);
    // Shows `name` (a submenu or the macro name list) beside `entry` of `parent`.
    void OpenBeside(const Menu& parent, SkinLabel* entry, std::string_view name);
    void CloseSubMenus(bool keepSpecial);
    QWidget* MenuWidget(std::string_view name) const;
    void ApplyAssemblyKey(const AssemblyKeyResult& result);
    void RefreshLongPressOptions();
    void RefreshMacroNames();
    // The names the nine labels show now, which the left-click rule compares.
    std::array<std::string, 9> ShownNames() const;
    int ViewedKeyMode() const { return ctx_.view.keyModeShown() + 1; }

    PageContext ctx_;
    std::function<void()> openGunPage_;
    std::array<SkinLabel*, 9> keys_{};
    std::vector<Menu> menus_;
    SkinList* names_ = nullptr;
    std::array<SkinLabel*, 3> longPress_{}; // IB_ComboKey1..3
    std::array<QWidget*, 3> longPressArt_{};
    int selected_ = 0;
    QPointer<TForm2> assemblyDialog_;
};

} // namespace orln7a
