#pragma once

// Where the assignment menus open, in the window's client pixels. The main menu opens at the
// middle of the clicked button label and turns left or up where it would reach the client edge;
// a submenu opens beside the entry under the pointer, on the left of its parent menu where the
// right side has no room, and rises to end with the entry where it would pass the bottom.

namespace orln7a {

struct MenuRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const MenuRect&) const = default;
};

struct MenuPoint {
    int x = 0, y = 0;
    bool operator==(const MenuPoint&) const = default;
};

// The main menu of size `menuWidth` x `menuHeight` for the button label `label`.
MenuPoint MainMenuPlace(const MenuRect& label, int menuWidth, int menuHeight, int clientWidth,
                        int clientHeight);

// A submenu of size `width` x `height` beside the entry `entry` (in its parent's pixels) of the
// parent menu `parent`. `roomNeeded` is the width that must fit right of the parent for the
// submenu to open there (the special menu's width, as the brand sets it).
MenuPoint SubMenuPlace(const MenuRect& parent, const MenuRect& entry, int width, int height,
                       int roomNeeded, int clientWidth, int clientHeight);

} // namespace orln7a
