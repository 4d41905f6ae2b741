/*
 * Reads and toggles the three long-press flags of the settings store through a pointer to the
 * matching bool member. It also keeps the middle-click and DPI options from being set together.
 */
#include "keys/long_press_options.h"

namespace orln7a {

namespace {

// Every value other than the first two, GunKey included, maps to gunPress.
bool SettingsStore::*HolderOf(LongPressOption option) {
    switch (option) {
    case LongPressOption::MiddleClick:
        return &SettingsStore::midPress;
    case LongPressOption::Dpi:
        return &SettingsStore::cpiPress;
    case LongPressOption::GunKey:
        break;
    }
    return &SettingsStore::gunPress;
}

} // namespace

bool LongPressChecked(const SettingsStore& store, LongPressOption option) {
    return store.*HolderOf(option);
}

void ToggleLongPressOption(SettingsStore& store, LongPressOption option) {
    bool& checked = store.*HolderOf(option);
    checked = !checked;
    // Unchecking clears nothing else; only checking middle-click or DPI clears the other of those
    // two.
    if (!checked)
        return;
    if (option == LongPressOption::MiddleClick)
        store.cpiPress = false;
    else if (option == LongPressOption::Dpi)
        store.midPress = false;
}

bool GunKeyOptionShown(int viewedKeyMode, bool gdEnable, bool comboKey3Enable) {
    return viewedKeyMode == 2 && gdEnable && comboKey3Enable;
}

} // namespace orln7a
