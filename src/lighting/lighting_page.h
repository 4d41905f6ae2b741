#pragma once

// Page 3's controller, the Light page: what the mouse's LED type shows, the mode of the flowing
// or two-colour light, the offered flowing-light modes, the LED count and speed rows, the
// breathing-speed slider, brightness and the switch pairs. The rules are in led_plan.h.

#include "ui/page_controller.h"

#include <QObject>

#include <array>
#include <optional>
#include <vector>

namespace orln7a {

class SkinLabel;
class SkinSlider;

class LightingPage : public QObject, public PageController {
    Q_OBJECT
public:
    explicit LightingPage(PageContext context);
    ~LightingPage() override;

    void RefreshFromStore() override;

    void lbl_MCULEDModeClick(int mode);
    void lbl_RBLEDModeClick(int mode);
    void MCULEDNum_OnClick(int image);
    void MCULEDStep_OnClick(int image);
    void slider_Breath_SpeedMouseUp(int x);
    // The switch pairs: `on` is the option whose image bit is 1 (LED off, L+DPI on, M+DPI on,
    // HALF, full brightness).
    void SwitchClick(std::size_t pair, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A caption and its radio image.
    struct Option {
        SkinLabel* label = nullptr;
        QWidget* image = nullptr;
    };
    Option RequireOption(const QString& stem);
    void ShowOption(const Option& o, bool shown);
    void Select(const Option& o, bool selected);
    void RefreshModes();
    void RefreshRows();
    void RefreshSwitches();
    std::optional<bool>& SwitchHolder(std::size_t pair);

    PageContext ctx_;
    std::array<Option, 7> mcuModes_{}, rbModes_{};
    std::array<QWidget*, 10> countImages_{};
    std::array<QWidget*, 10> countLabels_{};
    std::array<QWidget*, 8> stepImages_{};
    std::array<QWidget*, 8> stepLabels_{};
    SkinSlider* breath_ = nullptr;
    std::vector<QWidget*> breathGroup_;
    // LED on/off, L+DPI, M+DPI, ALL/HALF, brightness: the option for image bit 1, then 0.
    std::array<std::array<Option, 2>, 5> switches_{};
    QWidget* modeSwitchHeading_ = nullptr;
    QWidget* countWell_ = nullptr;     // Img_LEDCountWell
    QWidget* brightnessSun_ = nullptr; // Img_BrightnessSun
    int releaseX_ = 0;
};

} // namespace orln7a
