/*
 * Converts between the store's shot count and interval and the text the two edits show, going
 * through the holder-text normaliser.
 */
#include "lighting/fire_key.h"

namespace orln7a {

namespace {
constexpr int kContinuousCount = 255;
constexpr int kThreeShots = 2;
} // namespace

std::string SetFireCountText(SettingsStore& store, std::string_view text) {
    if (store.isFireContinue)
        return std::string(kContinuousCountText);
    std::string shown = NormaliseNumericText(text, kFireCountRange);
    // The store keeps one less than shown, so "5" stores 4; text that does not parse leaves the
    // count as it was.
    if (const auto count = ParseHolderNumber(shown))
        store.fireCount = *count - 1;
    return shown;
}

std::string SetFireTimeText(SettingsStore& store, std::string_view text) {
    store.fireTime = NormaliseNumericText(text, kFireTimeRange);
    return store.fireTime;
}

void SetFireContinue(SettingsStore& store, bool on) {
    store.isFireContinue = on;
    // Off stores 2, which FireCountText shows as three shots.
    store.fireCount = on ? kContinuousCount : kThreeShots;
}

std::string FireCountText(const SettingsStore& store) {
    // Any stored count outside 0..254 shows as continuous, which matches the 255 that
    // SetFireContinue stores.
    if (store.isFireContinue || store.fireCount < 0 || store.fireCount >= kContinuousCount)
        return std::string(kContinuousCountText);
    return std::to_string(store.fireCount + 1);
}

std::string FireTimeText(const SettingsStore& store) {
    return NormaliseNumericText(store.fireTime, kFireTimeRange);
}

} // namespace orln7a
