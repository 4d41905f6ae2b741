#pragma once

// Page 1's controller: the nine button labels, the assignment menus and the long-press options.

#include "ui/page_controller.h"

#include <array>
#include <vector>

class QWidget;

namespace orln7a {

class SkinLabel;

class AssignmentPage : public PageController {
public:
    // The page's controls are built already; they are looked up once, here.
    explicit AssignmentPage(PageContext context);

    void RefreshFromStore() override;
    // The nine labels named from the codes of the key mode shown.
    void RefreshKeyCaptions();
    // Closes every open assignment menu and the macro name list.
    void HideAllMenu();

private:
    PageContext ctx_;
    std::array<SkinLabel*, 9> keys_{};
    QWidget* mainMenu_ = nullptr;
    std::vector<QWidget*> menus_;             // every menu panel and the macro name list
    std::array<QWidget*, 2> gunModeOption_{}; // IB_ComboKey3 and its check picture
};

} // namespace orln7a
