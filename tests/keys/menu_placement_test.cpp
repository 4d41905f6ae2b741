#include "keys/menu_placement.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

constexpr int kClientW = 1000, kClientH = 660;

TEST(MenuPlacement, MainMenuTurnsAtTheClientEdges) {
    struct Case {
        MenuRect label;
        MenuPoint expected;
    };
    // A 180 x 195 menu; the label is 170 x 27.
    const Case cases[] = {
        {{300, 200, 170, 27}, {385, 213}},       // room on both sides
        {{650, 200, 170, 27}, {735 - 180, 213}}, // 820 + 180 reaches the right edge
        {{300, 440, 170, 27}, {385, 453 - 195}}, // 467 + 195 passes the bottom
        {{651, 438, 170, 27}, {736 - 180, 451 - 195}},
        {{649, 437, 170, 27}, {734, 450}}, // 819 + 180 < 1000, 464 + 195 < 660
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainMenuPlace(c.label, 180, 195, kClientW, kClientH), c.expected)
            << c.label.x << "," << c.label.y;
}

TEST(MenuPlacement, SubMenuBesideTheEntryOrLeftOfItsParent) {
    const MenuRect entry{2, 49, 176, 24}; // third row of the main menu
    struct Case {
        MenuRect parent;
        int height;
        MenuPoint expected;
    };
    const Case cases[] = {
        {{300, 200, 180, 195}, 127, {300 + 178 + 2, 249}},
        // 640 + 180 + 180 is not less than 1000: the submenu opens on the parent's left.
        {{640, 200, 180, 195}, 127, {640 - 180, 249}},
        // 249 + 377 passes 660: the submenu ends with the entry's bottom.
        {{300, 400, 180, 195}, 377, {480, 400 + 73 - 377}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubMenuPlace(c.parent, entry, 180, c.height, 180, kClientW, kClientH), c.expected)
            << c.parent.x << "," << c.parent.y;
}

} // namespace
} // namespace orln7a
