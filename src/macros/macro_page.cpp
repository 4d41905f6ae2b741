#include "macros/macro_page.h"

#include "ui/skin_controls.h"

#include <QWidget>

namespace orln7a {

MacroPage::MacroPage(PageContext context) : ctx_(std::move(context)) {
    SkinControls& c = ctx_.controls;
    delayGroup_ = c.Require<QWidget>("Gb_Delay");
    insertGroup_ = c.Require<QWidget>("Gb_Insert");
    insertBase_ = c.Require<QWidget>("Img_InsertBase");
}

void MacroPage::RefreshFromStore() {
    for (QWidget* w : {insertGroup_, insertBase_})
        if (w)
            w->setVisible(inserting_);
    if (delayGroup_)
        delayGroup_->setVisible(!inserting_);
}

} // namespace orln7a
