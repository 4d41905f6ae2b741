/*
 * Binds the page's named skin controls to handlers in the constructor and turns slider releases,
 * clicks and count choices into changes on the editor's store, or on the system mouse settings
 * kept in system_. Each handler then refreshes only what it touched: a single level, all levels,
 * the AIM row or the fire-key row. Sliders hold a DPI or level index times 100. eventFilter
 * records where the pointer was released before the slider's sliderReleased fires, so each release
 * handler snaps from that x through GetSliderRulerByX. The refresh methods block a slider's or the
 * box's signals while setting its value, so redrawing never re-enters a handler. System settings
 * are read from the backend once at construction and written back after every change.
 */
#include "lighting/settings_page.h"

#include "image/holder_text.h"
#include "keys/button_assignment.h"
#include "lighting/dpi_levels.h"
#include "lighting/fire_key.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "ui/message_seam.h"
#include "ui/numeric_edit.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"
#include "ui/skin_slider.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace orln7a {

namespace {

// The sliders' thumb; its centre travels the ruler.
constexpr int kThumbWidth = 25;

// Shown when the AIM slider is moved while no button is an AIM button; the language tables
// have no text for it.
const char* const kNoAimKeyMessage = "Please select a AIM Key in Profile!";

// The system settings' sliders: eleven stops 26 px apart from -7.
constexpr SliderRuler kSystemRuler{kSystemLevels, -7, 26};

// Turns one colour part held as text into a 0..255 channel; where ClampedNumber gives no value the
// part reads as 0.
int ColourPart(const std::string& text) {
    return ClampedNumber(text, 0, 255).value_or(0);
}

} // namespace

SettingsPage::SettingsPage(PageContext context, std::unique_ptr<SystemMouseBackend> systemSettings)
    : ctx_(std::move(context)), systemBackend_(std::move(systemSettings)) {
    SkinControls& c = ctx_.controls;
    // Level n (1..kDpiLevels) lives in levels_[n - 1]; only the last level collects the eleven
    // ruler marks.
    for (int n = 1; n <= kDpiLevels; ++n) {
        Level& l = levels_[static_cast<std::size_t>(n - 1)];
        l.slider = c.Require<SkinSlider>(QString("slider_DPI%1").arg(n));
        l.value = c.Require<SkinLabel>(QString("lbl_DPI%1Value").arg(n));
        l.label = c.Require<SkinLabel>(QString("lbl_DPI%1").arg(n));
        l.check = c.Require<SkinLabel>(QString("Img_DPI%1").arg(n));
        l.colour = c.Require<SkinLabel>(QString("lbl_DPI%1Col").arg(n));
        l.swatch = c.Require<QWidget>(QString("cs_DPI%1Col").arg(n));
        if (n == kDpiLevels)
            for (int k = 1; k <= 11; ++k)
                l.marks.push_back(c.Require<QWidget>(QString("Img_DPI%1_%2").arg(n).arg(k)));
        // Each lambda captures n so one handler serves every level; the release reads releaseX_,
        // which the event filter installed here fills in just before sliderReleased.
        if (l.slider) {
            l.slider->installEventFilter(this);
            connect(l.slider, &QSlider::sliderMoved, this,
                    [this, n](int value) { slider_DPIChange(n, value); });
            connect(l.slider, &QSlider::sliderReleased, this,
                    [this, n] { slider_DPIMouseUp(n, releaseX_); });
        }
        if (l.label)
            connect(l.label, &SkinLabel::clicked, this, [this, n] { DPILevel_OnClick(n); });
        if (l.check)
            connect(l.check, &SkinLabel::clicked, this, [this, n] { CurrentDPI_OnClick(n); });
        if (l.colour)
            connect(l.colour, &SkinLabel::clicked, this, [this, n] { lbl_DPIColClick(n); });
    }
    // Box index 0 stands for kMinDpiLevels levels; cbb_DPICountChange adds that offset back.
    count_ = c.Require<QComboBox>("cbb_DPICount");
    if (count_)
        connect(count_, &QComboBox::activated, this, &SettingsPage::cbb_DPICountChange);
    // slider_DPI8 is the AIM slider, one index shared by the AIM buttons rather than a level.
    aim_ = c.Require<SkinSlider>("slider_DPI8");
    aimValue_ = c.Require<SkinLabel>("lbl_AIMKeyValue");
    if (aim_) {
        aim_->installEventFilter(this);
        connect(aim_, &QSlider::sliderMoved, this, &SettingsPage::slider_DPI8Change);
        connect(aim_, &QSlider::sliderReleased, this, [this] { slider_DPI8MouseUp(releaseX_); });
    }
    repeat_ = c.Require<QLineEdit>("Edt_Repeat1");
    // The edits hand their text to the fire-key setters, bounded by kFireCountRange and
    // kFireTimeRange.
    BindNumericEdit(repeat_, kFireCountRange, this,
                    [this](std::string_view t) { return SetFireCountText(ctx_.state.store, t); });
    delay_ = c.Require<QLineEdit>("Edt_DelayTime1");
    BindNumericEdit(delay_, kFireTimeRange, this,
                    [this](std::string_view t) { return SetFireTimeText(ctx_.state.store, t); });
    continueArt_ = c.Require<QWidget>("Img_FireContinue");
    if (auto* label = c.Require<SkinLabel>("lbl_FireContinue"))
        connect(label, &SkinLabel::clicked, this, &SettingsPage::lbl_FireContinueClick);
    WireSystemSettings();
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::WireSystemSettings() {
    SkinControls& c = ctx_.controls;
    // Without a backend, system_ keeps its own starting values and changes are never written out.
    if (systemBackend_)
        ReadSystemMouseSettings(*systemBackend_, system_);
    const std::array<const char*, 3> names = {"slider_Spd", "slider_DbSpd", "slider_SrcSpd"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        systemSliders_[i] = c.Require<SkinSlider>(names[i]);
        if (systemSliders_[i] == nullptr)
            continue;
        systemSliders_[i]->installEventFilter(this);
        connect(systemSliders_[i], &QSlider::sliderReleased, this,
                [this, i] { SystemSliderMouseUp(static_cast<int>(i), releaseX_); });
    }
    precisionArt_ = c.Require<QWidget>("Img_IsControl");
    oneScreenArt_ = c.Require<QWidget>("Img_IsScreen");
    if (auto* label = c.Require<SkinLabel>("lbl_IsControl"))
        connect(label, &SkinLabel::clicked, this, &SettingsPage::lbl_IsControlClick);
    if (auto* label = c.Require<SkinLabel>("lbl_IsScreen"))
        connect(label, &SkinLabel::clicked, this, &SettingsPage::lbl_IsScreenClick);
}

void SettingsPage::RefreshSystemSettings() {
    const std::array<int, 3> levels = {system_.speedLevel, system_.doubleClickLevel,
                                       system_.wheelLevel};
    for (std::size_t i = 0; i < systemSliders_.size(); ++i) {
        if (systemSliders_[i] == nullptr)
            continue;
        const QSignalBlocker block(systemSliders_[i]);
        // Level l shows as 100 * (l - 1): level 6 sets 500, level 1 sets 0.
        systemSliders_[i]->setValue(100 * (levels[i] - 1));
    }
    // The wheel-lines slider is disabled while scrolling one screen at a time is on.
    if (systemSliders_[2])
        systemSliders_[2]->setEnabled(!system_.oneScreen);
    const auto check = [](bool on) { return on ? "CbS_E" : "CbS_D"; };
    if (precisionArt_)
        ctx_.controls.SetArt(precisionArt_->objectName(), check(system_.enhancePrecision));
    if (oneScreenArt_)
        ctx_.controls.SetArt(oneScreenArt_->objectName(), check(system_.oneScreen));
}

void SettingsPage::ChangedSystemSettings() {
    if (systemBackend_)
        WriteSystemMouseSettings(*systemBackend_, system_);
    RefreshSystemSettings();
}

void SettingsPage::SystemSliderMouseUp(int slider, int x) {
    // Snaps the release x to a ruler value and maps it back to a level: 500 gives 500 / 100 + 1 =
    // 6. Slider 0 writes pointer speed, 1 double-click, any other index the wheel level.
    const int level = GetSliderRulerByX(x, kSystemRuler) / 100 + 1;
    (slider == 0   ? system_.speedLevel
     : slider == 1 ? system_.doubleClickLevel
                   : system_.wheelLevel) = level;
    ChangedSystemSettings();
}

void SettingsPage::lbl_IsControlClick() {
    // Precision goes through SetEnhancePrecision, whereas oneScreen below is flipped directly.
    SetEnhancePrecision(system_, !system_.enhancePrecision);
    ChangedSystemSettings();
}

void SettingsPage::lbl_IsScreenClick() {
    system_.oneScreen = !system_.oneScreen;
    ChangedSystemSettings();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
    // The snap needs where the pointer was let go; the slider reports the release after this.
    if (event->type() == QEvent::MouseButtonRelease)
        releaseX_ = static_cast<QMouseEvent*>(event)->position().toPoint().x();
    return QObject::eventFilter(watched, event);
}

QString SettingsPage::DpiText(int index) const {
    return ctx_.text(QString::fromStdString(DpiTextKey(index)));
}

int SettingsPage::DpiCount() const {
    return ctx_.state.oem.settings.dpiCount;
}

bool SettingsPage::CountBoxShown() const {
    const auto& controls = ctx_.layout().controls;
    const auto it = controls.find("cbb_DPICount");
    // A box with no layout entry, or with no visible flag, counts as hidden.
    return it != controls.end() && it->second.visible.value_or(false);
}

void SettingsPage::RefreshFromStore() {
    RefreshLevels();
    RefreshAIMKey();
    RefreshFireKey();
    RefreshSystemSettings();
}

void SettingsPage::RefreshLevels() {
    const SettingsStore& store = ctx_.state.store;
    if (count_) {
        const QSignalBlocker block(count_);
        // Inverse of cbb_DPICountChange: with kMinDpiLevels 2, six levels select index 4.
        count_->setCurrentIndex(LevelCount(store) - kMinDpiLevels);
    }
    for (int n = 1; n <= kDpiLevels; ++n)
        RefreshLevel(n);
}

void SettingsPage::RefreshLevel(int n) {
    const SettingsStore& store = ctx_.state.store;
    const Level& l = levels_[static_cast<std::size_t>(n - 1)];
    const std::size_t i = static_cast<std::size_t>(n - 1);
    // enabled drives slider, check and colour enabling, the label's colour and whether marks show.
    const bool enabled = LevelEnabled(store, n);
    const int index = store.cpi[i];
    if (l.slider) {
        const QSignalBlocker block(l.slider);
        // A level without a value keeps its slider where it is.
        if (index >= 0 && index <= 11)
            l.slider->setValue(100 * index);
        l.slider->setEnabled(enabled);
    }
    if (l.value)
        l.value->setText(DpiText(index));
    const LayoutColours& colours = ctx_.layout().colours;
    if (l.label)
        ctx_.controls.SetTextColour(
            l.label, ToQColor(enabled ? colours.dpiSelected : colours.dpiNotSelected));
    if (l.check) {
        ctx_.controls.SetArt(l.check->objectName(), CurrentLevel(store) == n ? "CbS_E" : "CbS_D");
        l.check->setEnabled(enabled);
        // The check hides only for a level out of use while the count box is shown.
        l.check->setVisible(enabled || !CountBoxShown());
    }
    if (l.colour)
        l.colour->setEnabled(enabled);
    // A level in use shows its ruler marks, one under each DPI step its slider can take.
    const int steps = std::max(1, DpiCount() - 1);
    for (std::size_t k = 0; k < l.marks.size(); ++k)
        if (QWidget* mark = l.marks[k]) {
            const int step = static_cast<int>(k);
            if (l.slider) {
                const int track = l.slider->width() - kThumbWidth;
                mark->move(l.slider->x() + kThumbWidth / 2 + track * step / steps, mark->y());
            }
            ctx_.controls.SetBackground(mark, ToQColor(colours.dpiSelected));
            mark->setVisible(enabled && step <= steps);
        }
    if (l.swatch) {
        const ColorTexts& rgb = store.cpiColor[i];
        ctx_.controls.SetBackground(
            l.swatch, QColor(ColourPart(rgb.r), ColourPart(rgb.g), ColourPart(rgb.b)));
    }
}

void SettingsPage::slider_DPIChange(int level, int value) {
    // Only the value text follows a drag; the store changes on release.
    if (SkinLabel* label = levels_[static_cast<std::size_t>(level - 1)].value)
        label->setText(DpiText(value / 100));
}

void SettingsPage::slider_DPIMouseUp(int level, int x) {
    // The release writes the snapped index (value / 100) into the level's cpi entry.
    const int value = GetSliderRulerByX(x, DpiRuler(DpiCount()));
    ctx_.state.store.cpi[static_cast<std::size_t>(level - 1)] = value / 100;
    RefreshLevel(level);
}

void SettingsPage::DPILevel_OnClick(int level) {
    // While the count box is shown, the number of levels comes from it and level clicks do
    // nothing.
    if (CountBoxShown())
        return;
    // Redraws every level, since toggling one can change others, but only when ToggleLevel reports
    // a change.
    if (ToggleLevel(ctx_.state.store, level))
        RefreshLevels();
}

void SettingsPage::CurrentDPI_OnClick(int level) {
    if (SetCurrentLevel(ctx_.state.store, level))
        RefreshLevels();
}

void SettingsPage::cbb_DPICountChange(int index) {
    SetLevelCount(ctx_.state.store, index + kMinDpiLevels);
    RefreshLevels();
}

void SettingsPage::lbl_DPIColClick(int level) {
    SettingsStore& store = ctx_.state.store;
    // Colours can be picked only for the MCULED type; a cancelled dialog gives an invalid colour
    // and leaves the level as it was.
    if (store.ledType != LedType::MCULED)
        return;
    const std::size_t i = static_cast<std::size_t>(level - 1);
    ColorTexts& rgb = store.cpiColor[i];
    const QColor chosen = Dialogs().AskColour(
        &ctx_.window, QColor(ColourPart(rgb.r), ColourPart(rgb.g), ColourPart(rgb.b)));
    if (!chosen.isValid())
        return;
    // Stored back as decimal text, the form ColourPart reads.
    rgb = {std::to_string(chosen.red()), std::to_string(chosen.green()),
           std::to_string(chosen.blue())};
    RefreshLevel(level);
}

void SettingsPage::RefreshAIMKey() {
    // The keys carry the index; with no AIM button the slider rests at the first value.
    const int index = AimIndexOfKeys(ctx_.state.copy).value_or(0);
    if (aim_) {
        const QSignalBlocker block(aim_);
        aim_->setValue(100 * index);
    }
    if (aimValue_)
        aimValue_->setText(DpiText(index));
}

void SettingsPage::slider_DPI8Change(int value) {
    if (aimValue_)
        aimValue_->setText(DpiText(value / 100));
}

void SettingsPage::slider_DPI8MouseUp(int x) {
    EditorState& state = ctx_.state;
    const int value = GetSliderRulerByX(x, DpiRuler(DpiCount()));
    const auto index = static_cast<std::uint8_t>(value / 100);
    // A return of 0 is handled as no AIM button: the editor's aimIndex goes to 0, the slider is
    // redrawn from the keys and the message is shown.
    if (SetAimIndexOfKeys(state.store, state.copy, index) == 0) {
        state.aimIndex = 0;
        RefreshAIMKey();
        ctx_.showMessage(QString::fromLatin1(kNoAimKeyMessage));
        return;
    }
    state.aimIndex = index;
    RefreshAIMKey();
}

void SettingsPage::RefreshFireKey() {
    const SettingsStore& store = ctx_.state.store;
    SetNumericText(repeat_, FireCountText(store));
    // The shot count cannot be edited while continuous fire is on.
    if (repeat_)
        repeat_->setEnabled(!store.isFireContinue);
    SetNumericText(delay_, FireTimeText(store));
    if (continueArt_)
        ctx_.controls.SetArt(continueArt_->objectName(), store.isFireContinue ? "CbS_E" : "CbS_D");
}

void SettingsPage::lbl_FireContinueClick() {
    // Flips continuous fire through the setter, then redraws the count edit, delay edit and check
    // image together.
    SetFireContinue(ctx_.state.store, !ctx_.state.store.isFireContinue);
    RefreshFireKey();
}

} // namespace orln7a
