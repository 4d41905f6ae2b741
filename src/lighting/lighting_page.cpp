/*
 * Binds the Light page's skin widgets, looked up by name, to the shared settings store. Click
 * handlers write the store, through the led_plan rules or directly, then redraw only the group
 * they touched; RefreshFromStore redraws modes, rows and switches together. Visibility follows the
 * LedPlan of the store's LED type, and selection is shown by swapping an image's art. Lookups may
 * yield null, so widget uses check for it.
 */
#include "lighting/lighting_page.h"

#include "lighting/led_plan.h"
#include "sync/editor_state.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"
#include "ui/skin_slider.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace orln7a {

namespace {

// The switch pairs as the page names them: the option whose image bit is 1 first.
constexpr std::array<std::array<const char*, 2>, 5> kSwitchStems = {{
    {"LEDOff", "LEDOn"},
    {"LCPIOn", "LCPIOff"},
    {"B4CPIOn", "B4CPIOff"},
    {"NoSaveKeyMode", "SaveKeyMode"},
    {"MCULED3Control", "MCULED6Control"},
}};
// Indices into kSwitchStems of the pairs that RefreshSwitches and SwitchClick treat specially.
constexpr std::size_t kModeSwitch = 1, kKeyModeMemory = 3, kBrightness = 4;

// Lookups can yield null; this keeps each visibility change tolerant of that.
void SetShown(QWidget* w, bool shown) {
    if (w)
        w->setVisible(shown);
}

} // namespace

LightingPage::LightingPage(PageContext context) : ctx_(std::move(context)) {
    SkinControls& c = ctx_.controls;
    // The lambdas capture k 1-based, and the handlers convert it to the store's 0-based modes.
    for (int k = 1; k <= kLedModes; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        mcuModes_[i] = RequireOption(QString("MCULEDMode%1").arg(k));
        rbModes_[i] = RequireOption(QString("RBLEDMode%1").arg(k));
        if (mcuModes_[i].label)
            connect(mcuModes_[i].label, &SkinLabel::clicked, this,
                    [this, k] { lbl_MCULEDModeClick(k); });
        if (rbModes_[i].label)
            connect(rbModes_[i].label, &SkinLabel::clicked, this,
                    [this, k] { lbl_RBLEDModeClick(k); });
    }
    for (int k = 1; k <= kLedCountImages; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        countImages_[i] = c.Require<QWidget>(QString("Img_MCULEDNum_%1").arg(k));
        countLabels_[i] = c.Require<QWidget>(QString("lbl_MCULEDNum_%1").arg(k));
        // Both the count image and its number label are clickable, but only widgets that are
        // SkinLabels get connected.
        for (QWidget* w : {countImages_[i], countLabels_[i]})
            if (auto* label = qobject_cast<SkinLabel*>(w))
                connect(label, &SkinLabel::clicked, this, [this, k] { MCULEDNum_OnClick(k); });
    }
    for (int k = 1; k <= kLedStepImages; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        stepImages_[i] = c.Require<QWidget>(QString("Img_MCULEDStep_%1").arg(k));
        stepLabels_[i] = c.Require<QWidget>(QString("lbl_MCULEDStep_%1").arg(k));
        // In the step row only the image is clickable. The step labels join breathGroup_ below and
        // are shown and hidden with the slider.
        if (auto* label = qobject_cast<SkinLabel*>(stepImages_[i]))
            connect(label, &SkinLabel::clicked, this, [this, k] { MCULEDStep_OnClick(k); });
    }
    breath_ = c.Require<SkinSlider>("slider_Breath_Speed");
    if (breath_) {
        // The filter records the release position, which the sliderReleased handler then reads
        // from releaseX_.
        breath_->installEventFilter(this);
        connect(breath_, &QSlider::sliderReleased, this,
                [this] { slider_Breath_SpeedMouseUp(releaseX_); });
    }
    // The group's title stays: its panel is drawn in the page artwork.
    for (const char* name : {"lbl_LED_Effect_Slow", "lbl_LED_Effect_Fast"})
        breathGroup_.push_back(c.Require<QWidget>(name));
    breathGroup_.push_back(breath_);
    breathGroup_.push_back(c.Require<QWidget>("Img_BreathTrough"));
    breathGroup_.insert(breathGroup_.end(), stepLabels_.begin(), stepLabels_.end());
    for (std::size_t p = 0; p < kSwitchStems.size(); ++p)
        for (std::size_t side = 0; side < 2; ++side) {
            // Side 0 stands for its store field holding true, so the click passes side == 0 as the
            // new value.
            Option& o = switches_[p][side];
            o = RequireOption(kSwitchStems[p][side]);
            if (o.label)
                connect(o.label, &SkinLabel::clicked, this,
                        [this, p, side] { SwitchClick(p, side == 0); });
        }
    modeSwitchHeading_ = c.Require<QWidget>("lbl_LLED_Status");
    countWell_ = c.Require<QWidget>("Img_LEDCountWell");
    brightnessSun_ = c.Require<QWidget>("Img_BrightnessSun");
}

LightingPage::~LightingPage() = default;

bool LightingPage::eventFilter(QObject* watched, QEvent* event) {
    // The snap needs where the pointer was let go; the slider reports the release after this.
    if (event->type() == QEvent::MouseButtonRelease)
        releaseX_ = static_cast<QMouseEvent*>(event)->position().toPoint().x();
    // The event always goes on to the slider, so dragging and releasing behave as usual.
    return QObject::eventFilter(watched, event);
}

LightingPage::Option LightingPage::RequireOption(const QString& stem) {
    return {ctx_.controls.Require<SkinLabel>("lbl_" + stem),
            ctx_.controls.Require<QWidget>("Img_" + stem)};
}

void LightingPage::ShowOption(const Option& o, bool shown) {
    SetShown(o.label, shown);
    SetShown(o.image, shown);
}

// Only the image changes art; the label stays as it is.
void LightingPage::Select(const Option& o, bool selected) {
    if (o.image)
        ctx_.controls.SetArt(o.image->objectName(), selected ? "RdS_E" : "RdS_D");
}

void LightingPage::RefreshFromStore() {
    RefreshModes();
    RefreshRows();
    RefreshSwitches();
}

void LightingPage::RefreshModes() {
    const SettingsStore& store = ctx_.state.store;
    const LedPlan plan = PlanForLedType(store.ledType);
    for (std::size_t i = 0; i < mcuModes_.size(); ++i) {
        // An MCU mode also needs its flag in mcuLedModes, while the two-colour modes follow the
        // plan alone. Selection compares the 0-based stored mode with the index.
        ShowOption(mcuModes_[i], plan.mcuModes && store.mcuLedModes[i]);
        Select(mcuModes_[i], store.mcuLedCurrentMode == static_cast<int>(i));
        ShowOption(rbModes_[i], plan.rbModes);
        Select(rbModes_[i], store.rbLedCurrentMode == static_cast<int>(i));
    }
}

void LightingPage::RefreshRows() {
    const SettingsStore& store = ctx_.state.store;
    const LedPlan plan = PlanForLedType(store.ledType);
    // The OEM's dpiLedStatus chooses the bar style over the progress style for both rows.
    const bool bars = ctx_.state.oem.settings.dpiLedStatus;
    const int count = LedCountImage(store);
    for (std::size_t i = 0; i < countImages_.size(); ++i) {
        if (countImages_[i])
            ctx_.controls.SetArt(countImages_[i]->objectName(),
                                 RowImageLit(static_cast<int>(i) + 1, count, bars) ? "Bar1_E"
                                                                                   : "Bar1_D");
        SetShown(countImages_[i], plan.countStep);
        SetShown(countLabels_[i], plan.countStep);
    }
    SetShown(countWell_, plan.countStep);
    const int step = LedStepImage(store);
    for (std::size_t i = 0; i < stepImages_.size(); ++i)
        if (stepImages_[i])
            ctx_.controls.SetArt(stepImages_[i]->objectName(),
                                 RowImageLit(static_cast<int>(i) + 1, step, bars) ? "Bar1_E"
                                                                                  : "Bar1_D");
    if (breath_) {
        // Blocks the slider's signals so that writing the stored value reaches no slot connected
        // to them.
        const QSignalBlocker block(breath_);
        breath_->setValue(BreathSliderValue(store));
    }
    for (QWidget* w : breathGroup_)
        SetShown(w, plan.breathSlider);
}

// Returns a reference into the store so that SwitchClick can assign through it. The cases follow
// the order of kSwitchStems, and every index past 3 lands on the brightness field.
std::optional<bool>& LightingPage::SwitchHolder(std::size_t pair) {
    SettingsStore& store = ctx_.state.store;
    switch (pair) {
    case 0:
        return store.ledFlashOff;
    case 1:
        return store.lCpiSwitch;
    case 2:
        return store.b4CpiSwitch;
    case 3:
        return store.keyModeNotSaved;
    default:
        return store.mcuLedFullBrightness;
    }
}

void LightingPage::RefreshSwitches() {
    const LedPlan plan = PlanForLedType(ctx_.state.store.ledType);
    for (std::size_t p = 0; p < switches_.size(); ++p) {
        const RadioPair value = SwitchHolder(p);
        // Side 0 is selected when the field holds true, and side 1 when it holds false.
        Select(switches_[p][0], value == true);
        Select(switches_[p][1], value == false);
        // Only the L+DPI switch and the brightness pair depend on the LED type; the other three
        // pairs are always shown.
        const bool shown = p == kModeSwitch   ? plan.modeSwitch
                           : p == kBrightness ? plan.brightness
                                              : true;
        ShowOption(switches_[p][0], shown);
        ShowOption(switches_[p][1], shown);
    }
    SetShown(modeSwitchHeading_, plan.modeSwitch);
    SetShown(brightnessSun_, plan.brightness);
}

void LightingPage::lbl_MCULEDModeClick(int mode) {
    // Label 3 stores mode 2, and only the mode options are redrawn.
    ctx_.state.store.mcuLedCurrentMode = mode - 1;
    RefreshModes();
}

void LightingPage::lbl_RBLEDModeClick(int mode) {
    ctx_.state.store.rbLedCurrentMode = mode - 1;
    RefreshModes();
}

void LightingPage::MCULEDNum_OnClick(int image) {
    // An image outside 1..10 leaves the store as it was; the rows are redrawn either way.
    SetLedCountImage(ctx_.state.store, image);
    RefreshRows();
}

void LightingPage::MCULEDStep_OnClick(int image) {
    SetLedStepImage(ctx_.state.store, image);
    RefreshRows();
}

void LightingPage::slider_Breath_SpeedMouseUp(int x) {
    // The snapped value that comes back is dropped. RefreshRows then sets the slider from the step
    // now stored, which moves the handle onto its stop.
    SetBreathSpeedAt(ctx_.state.store, x);
    RefreshRows();
}

void LightingPage::SwitchClick(std::size_t pair, bool on) {
    SwitchHolder(pair) = on;
    // HALF: the mouse forgets its key mode and starts in key mode 1.
    if (pair == kKeyModeMemory && on)
        ctx_.state.store.keyMode = 0;
    RefreshSwitches();
}

} // namespace orln7a
