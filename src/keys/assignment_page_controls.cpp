#include "oem/control_families.h"
#include "oem/oem_settings.h"
#include "ui/page_controls.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

namespace orln7a {

namespace {

using K = ControlKind;

constexpr int kMenuRow = 23;    // rows of the main menu: 7 fit the shorter height, 8 the taller
constexpr int kSubMenuRow = 25; // rows of the other menus
constexpr int kMenuWidth = 180;

void AddMenuEntry(SkinControls& c, QWidget* page, const char* panel, const char* name, int top,
                  int row) {
    if (!c.Add({name, K::Caption, 2, top, kMenuWidth - 4, row, nullptr, panel}, page))
        return;
    SkinLabel* entry = c.Label(name);
    entry->setCursor(Qt::PointingHandCursor);
    entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void AddArrow(SkinControls& c, QWidget* page, const char* panel, const char* name, int top,
              int row) {
    if (c.Add({name, K::Caption, kMenuWidth - 24, top, 20, row, nullptr, panel}, page))
        c.SetCaption(name, ">>");
}

} // namespace

void BuildAssignmentPage(SkinControls& c, QWidget* page) {
    // The nine button labels over their slot pictures, and the three long-press options below
    // the mouse. The layout table places them.
    for (int k = 1; k <= 9; ++k) {
        const std::string img = "Img_Key" + std::to_string(k);
        c.Add({img.c_str(), K::Image, 0, 0, 0, 0, "KeyS_01"}, page);
    }
    for (int k = 1; k <= 9; ++k) {
        const std::string key = "Key" + std::to_string(k);
        if (QWidget* w = c.Add({key.c_str(), K::Caption, 0, 0, 170, 27}, page))
            w->setCursor(Qt::PointingHandCursor);
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string img = "Img_ComboKey" + std::to_string(k);
        const std::string hint = "IB_ComboKey" + std::to_string(k);
        c.Add({img.c_str(), K::Image, 0, 0, 0, 0, "CbS_D"}, page);
        if (QWidget* w = c.Add({hint.c_str(), K::Caption, 0, 0, 300, 20}, page))
            w->setCursor(Qt::PointingHandCursor);
    }

    // The assignment menus float over the page, closed until a button label is clicked. Special
    // entries are placed by the brand's list (ApplySpecialKeyList); until then, and when the
    // list leaves them out, they stay outside the panel's visible area.
    for (const MenuPanel& menu : kMenuPanels) {
        const std::string panel(menu.name);
        const int row = menu.role == MenuRole::Main ? kMenuRow : kSubMenuRow;
        const int rows = static_cast<int>(menu.entries.size());
        c.Add({panel.c_str(), K::Panel, 0, 0, kMenuWidth, rows * row + 2, nullptr, nullptr, false},
              page);
        for (int i = 0; i < rows; ++i) {
            const MenuEntry& entry = menu.entries[static_cast<std::size_t>(i)];
            const int top = menu.role == MenuRole::Special ? 9000 : 1 + i * row;
            AddMenuEntry(c, page, panel.c_str(), std::string(entry.name).c_str(), top, row);
            if (!entry.arrow.empty())
                AddArrow(c, page, panel.c_str(), std::string(entry.arrow).c_str(), top, row);
        }
    }
    // The macro names offered for a button.
    c.Add({std::string(kMacroNameList).c_str(), K::List, 0, 0, kMenuWidth, 8 * kSubMenuRow + 2,
           nullptr, nullptr, false},
          page);
}

} // namespace orln7a

namespace orln7a {

void ApplySpecialKeyList(SkinControls& c, const std::string& specialConfig) {
    // The brand's list of special entries, in list order, 25 pixels a row.
    const SpecialKeyPlacement special = PlanSpecialKeyList(specialConfig);
    for (const auto& label : special.labels)
        if (QWidget* w = c.Find(QString::fromStdString(label.name)))
            w->move(w->x(), label.top + 1);
    if (special.cpiArrowTop)
        if (QWidget* arrow = c.Find("ST_CPIKey"))
            arrow->move(arrow->x(), *special.cpiArrowTop + 1);
    if (QWidget* panel = c.Find("Pnl_Special"))
        panel->resize(panel->width(), special.panelHeight);
}

} // namespace orln7a
