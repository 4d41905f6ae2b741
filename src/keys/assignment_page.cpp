#include "keys/assignment_page.h"

#include "keys/key_function_name.h"
#include "oem/control_families.h"
#include "oem/language_table.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QWidget>

namespace orln7a {

AssignmentPage::AssignmentPage(PageContext context) : ctx_(std::move(context)) {
    SkinControls& c = ctx_.controls;
    for (int k = 1; k <= 9; ++k)
        keys_[static_cast<std::size_t>(k - 1)] = c.Require<SkinLabel>(QString("Key%1").arg(k));
    for (const MenuPanel& panel : kMenuPanels)
        menus_.push_back(c.Require<QWidget>(QString::fromLatin1(panel.name)));
    mainMenu_ = menus_.front();
    menus_.push_back(c.Require<QWidget>(QString::fromLatin1(kMacroNameList)));
    gunModeOption_ = {c.Require<QWidget>("IB_ComboKey3"), c.Require<QWidget>("Img_ComboKey3")};
}

void AssignmentPage::RefreshFromStore() {
    RefreshKeyCaptions();
    // The last row of the main menu, "Fire Macro", shows only in the key mode 2 view of a brand
    // with the gun display; so does the gun key's long-press option.
    const OemSettings& oem = ctx_.state.oem.settings;
    const bool gaming = ctx_.view.keyModeShown() == 1;
    if (mainMenu_)
        mainMenu_->resize(mainMenu_->width(), gaming && oem.gdEnable ? oem.mainPnlHeightWithGun
                                                                     : oem.mainPnlHeightWithNoGun);
    const bool gunOption = gaming && oem.gdEnable && ctx_.layout().comboKey3Enabled;
    for (QWidget* w : gunModeOption_)
        if (w)
            w->setVisible(gunOption);
}

void AssignmentPage::RefreshKeyCaptions() {
    const SettingsStore& store = ctx_.state.store;
    const auto& codes =
        ctx_.view.keyModeShown() == 1 ? store.profile2KeyTexts : store.profile1KeyTexts;
    KeyNameSources sources;
    sources.eepromMode = ctx_.state.eepromMode();
    sources.macroNames = ctx_.state.slotNameList;
    const LanguageTable& table = ctx_.language();
    for (std::size_t k = 0; k < keys_.size(); ++k)
        if (keys_[k])
            ctx_.controls.SetCaption(
                keys_[k]->objectName(),
                QString::fromStdString(GetKeyFunctionName(codes[k], table, sources)));
}

void AssignmentPage::HideAllMenu() {
    for (QWidget* w : menus_)
        if (w)
            w->hide();
}

} // namespace orln7a
