#pragma once

// Page 4's controller: the macro library, the macro being edited and its options.

#include "ui/page_controller.h"

class QWidget;

namespace orln7a {

class MacroPage : public PageController {
public:
    // The page's controls are built already; they are looked up once, here.
    explicit MacroPage(PageContext context);

    // The options group, or the insert panel while an insertion is being set up.
    void RefreshFromStore() override;

private:
    PageContext ctx_;
    bool inserting_ = false;
    QWidget* delayGroup_ = nullptr;
    QWidget* insertGroup_ = nullptr;
    QWidget* insertBase_ = nullptr;
};

} // namespace orln7a
