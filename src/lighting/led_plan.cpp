/*
 * Maps the LED type to the Light page's visible groups. It also converts between the store's count
 * and step text and the 1-based image indices that the rows and breath slider use.
 */
#include "lighting/led_plan.h"

#include "image/holder_text.h"

#include <string>

namespace orln7a {

LedPlan PlanForLedType(LedType type) {
    switch (type) {
    case LedType::MCULED:
        return {true, false, true, true, true, true};
    case LedType::RBLED:
        return {false, true, false, true, false, false};
    // The sync and breathing types show none of the groups.
    case LedType::SyncLED:
    case LedType::BreLED:
        break;
    }
    return {};
}

void ApplyLedType(SettingsStore& store, LedType type) {
    store.ledType = type;
    // Current modes are 0-based, so 1 selects mode 2.
    if (type == LedType::MCULED)
        store.mcuLedCurrentMode = 1;
    else if (type == LedType::RBLED)
        store.rbLedCurrentMode = 1;
}

void SetLedCountImage(SettingsStore& store, int image) {
    if (image >= 1 && image <= kLedCountImages)
        store.mcuLedNum = std::to_string(image + kMinLedCount - 1);
}

void SetLedStepImage(SettingsStore& store, int image) {
    if (image >= 1 && image <= kLedStepImages)
        store.mcuLedCrtStep = std::to_string(image - 1);
}

int LedCountImage(const SettingsStore& store) {
    const auto count = ParseHolderNumber(store.mcuLedNum);
    if (!count || *count < kMinLedCount || *count > kMaxLedCount)
        return 0;
    return *count - kMinLedCount + 1;
}

int LedStepImage(const SettingsStore& store) {
    const auto step = ParseHolderNumber(store.mcuLedCrtStep);
    if (!step || *step < 0 || *step > kMaxLedStep)
        return 0;
    return *step + 1;
}

bool RowImageLit(int image, int chosen, bool barStyle) {
    // With chosen 3 the progress style lights images 1 to 3 and the bar style only image 3; chosen
    // 0 lights nothing in either style.
    return barStyle ? image == chosen : image >= 1 && image <= chosen;
}

int BreathSliderValue(const SettingsStore& store) {
    const int image = LedStepImage(store);
    const int step = image == 0 ? 0 : image - 1;
    // The slider runs in reverse: step image 5 (step 4) gives 300, and SetBreathSpeedAt turns a
    // snapped 300 back into step 4.
    return 100 * (kMaxLedStep - step);
}

int SetBreathSpeedAt(SettingsStore& store, int x) {
    const int value = GetSliderRulerByX(x, kBreathRuler);
    store.mcuLedCrtStep = std::to_string(kMaxLedStep - value / 100);
    return value;
}

} // namespace orln7a
