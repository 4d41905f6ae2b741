/*
 * Pure functions over SettingsStore and a ruler struct: slider snapping, DPI text keys, and the
 * level count and current level, which SetLevelCount keeps consistent by making the top level
 * current.
 */
#include "lighting/dpi_levels.h"

#include <algorithm>

namespace orln7a {

int GetSliderRulerByX(int x, const SliderRuler& ruler) {
    int i = 0;
    // DpiRuler(7) gives start -8 and step 32. Then x 50 falls in (24,56] and yields 100, x at or
    // left of -8 skips the loop and gives 0, and x past the last interval stops at i 6 and gives
    // 600.
    while (i < ruler.positions - 1 && ruler.start < x) {
        if (ruler.start + ruler.step * i < x && x <= ruler.start + ruler.step * (i + 1))
            break;
        ++i;
    }
    return 100 * i;
}

SliderRuler DpiRuler(int dpiCount) {
    const int count = std::clamp(dpiCount, 1, 12);
    const int step = kDpiRulerWidth / count;
    return {count, -(step / 4), step};
}

std::string DpiTextKey(int index) {
    if (index < 0 || index > 11)
        index = 0;
    return "Str3" + std::string(index < 10 ? "0" : "") + std::to_string(index);
}

std::string GetDisplayByIndex(int index) {
    if (index < 1 || index > 12)
        return {};
    return DpiTextKey(index - 1);
}

int LevelCount(const SettingsStore& store) {
    // A cpiStep of 3 reads as 5 levels; 9 or a negative value falls back to 2.
    if (store.cpiStep < 0 || store.cpiStep > kDpiLevels - kMinDpiLevels)
        return kMinDpiLevels;
    return store.cpiStep + kMinDpiLevels;
}

bool LevelEnabled(const SettingsStore& store, int level) {
    return level >= 1 && level <= LevelCount(store);
}

int CurrentLevel(const SettingsStore& store) {
    return std::clamp(store.currentCpi, 0, kDpiLevels - 1) + 1;
}

void SetLevelCount(SettingsStore& store, int count) {
    count = std::clamp(count, kMinDpiLevels, kDpiLevels);
    store.cpiStep = count - kMinDpiLevels;
    store.currentCpi = count - 1;
}

bool ToggleLevel(SettingsStore& store, int level) {
    const int count = LevelCount(store);
    // With count 4, clicking 5 raises the count to 5 and clicking 4 lowers it to 3; levels 1 and 2
    // never change it.
    if (level > kMinDpiLevels && level == count + 1) {
        SetLevelCount(store, level);
        return true;
    }
    if (level > kMinDpiLevels && level == count) {
        SetLevelCount(store, level - 1);
        return true;
    }
    return false;
}

bool SetCurrentLevel(SettingsStore& store, int level) {
    if (!LevelEnabled(store, level))
        return false;
    store.currentCpi = level - 1;
    return true;
}

} // namespace orln7a
