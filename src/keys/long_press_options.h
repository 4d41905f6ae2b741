#pragma once

// The three long-press options below the mouse picture: which press switches the mouse between
// key modes 1 and 2 ("office/game mode"). They are the press bits 0 to 2 of image offset 0x01,
// held in the store as cb_MidPress, cb_CPIPress and cb_GunPress.

#include "image/settings_store.h"

namespace orln7a {

enum class LongPressOption {
    MiddleClick = 1, // IB_ComboKey1, cb_MidPress: hold the middle button for 3 s
    Dpi = 2,         // IB_ComboKey2, cb_CPIPress: hold the DPI button for 3 s
    GunKey = 3,      // IB_ComboKey3, cb_GunPress: press the gun key
};

bool LongPressChecked(const SettingsStore& store, LongPressOption option);

// A click on an option toggles it. Options 1 and 2 exclude each other: checking one clears the
// other; option 3 changes alone.
void ToggleLongPressOption(SettingsStore& store, LongPressOption option);

// The gun-key option is shown only in the key mode 2 view, and only when the OEM offers the
// gun key (GD_Enable, always off in driver mode) and the layout enables it (ComboKey3_Enable).
bool GunKeyOptionShown(int viewedKeyMode, bool gdEnable, bool comboKey3Enable);

} // namespace orln7a
