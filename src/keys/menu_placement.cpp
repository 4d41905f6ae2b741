/*
 * Places the assignment menus from a label or parent rectangle, turning them left or up where they
 * would reach the client edge.
 */
#include "keys/menu_placement.h"

namespace orln7a {

MenuPoint MainMenuPlace(const MenuRect& label, int menuWidth, int menuHeight, int clientWidth,
                        int clientHeight) {
    MenuPoint p{label.x + label.width / 2, label.y + label.height / 2};
    // Label {100,50,80,20}, menu 120x200, client 250x300: the centre is (140,60); 180+120 >= 250
    // moves x to 20, while 70+200 < 300 leaves y at 60.
    if (label.right() + menuWidth >= clientWidth)
        p.x -= menuWidth;
    if (label.bottom() + menuHeight >= clientHeight)
        p.y -= menuHeight;
    return p;
}

MenuPoint SubMenuPlace(const MenuRect& parent, const MenuRect& entry, int width, int height,
                       int roomNeeded, int clientWidth, int clientHeight) {
    MenuPoint p;
    p.x =
        parent.right() + roomNeeded < clientWidth ? parent.x + entry.right() + 2 : parent.x - width;
    p.y = parent.y + entry.y;
    if (p.y + height > clientHeight)
        p.y = parent.y + entry.bottom() - height;
    return p;
}

} // namespace orln7a
