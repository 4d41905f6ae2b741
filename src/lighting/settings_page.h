#pragma once

// Page 2's controller: the seven DPI levels (slider, value text, level label, current-level
// check image, colour), the level count, the AIM slider and the rapid-fire key. The rules it
// applies are in dpi_levels.h and fire_key.h; this class turns clicks into them and shows the
// result.

#include "image/system_mouse_settings.h"
#include "ui/page_controller.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;

namespace orln7a {

class SkinLabel;
class SkinSlider;

class SettingsPage : public QObject, public PageController {
    Q_OBJECT
public:
    // `systemSettings` keeps and applies the system's own mouse settings.
    SettingsPage(PageContext context, std::unique_ptr<SystemMouseBackend> systemSettings);
    ~SettingsPage() override;

    void RefreshFromStore() override;

    // Level n (1..7) as the design names its handlers.
    void slider_DPIChange(int level, int value);
    void slider_DPIMouseUp(int level, int x);
    void DPILevel_OnClick(int level);
    void CurrentDPI_OnClick(int level);
    void lbl_DPIColClick(int level);
    void cbb_DPICountChange(int index);
    void RefreshAIMKey();
    void slider_DPI8Change(int value);
    void slider_DPI8MouseUp(int x);
    void lbl_FireContinueClick();
    // The system's mouse settings: slider 0 pointer speed, 1 double-click, 2 wheel lines.
    void SystemSliderMouseUp(int slider, int x);
    void lbl_IsControlClick();
    void lbl_IsScreenClick();
    const SystemMouseSettings& systemSettings() const { return system_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Level {
        SkinSlider* slider = nullptr;
        SkinLabel* value = nullptr;  // lbl_DPInValue
        SkinLabel* label = nullptr;  // lbl_DPIn
        SkinLabel* check = nullptr;  // Img_DPIn
        SkinLabel* colour = nullptr; // lbl_DPInCol
        QWidget* swatch = nullptr;   // cs_DPInCol
        // The ruler marks under the slider; only level 7 has them (Img_DPI7_1 .. 11).
        std::vector<QWidget*> marks;
    };
    void RefreshLevels();
    void RefreshLevel(int level);
    void RefreshFireKey();
    QString DpiText(int index) const;
    int DpiCount() const;
    bool CountBoxShown() const;

    PageContext ctx_;
    std::array<Level, 7> levels_{};
    QComboBox* count_ = nullptr;
    SkinSlider* aim_ = nullptr;
    SkinLabel* aimValue_ = nullptr;
    QLineEdit* repeat_ = nullptr;
    QLineEdit* delay_ = nullptr;
    QWidget* continueArt_ = nullptr;
    void WireSystemSettings();
    void RefreshSystemSettings();
    void ChangedSystemSettings();
    std::unique_ptr<SystemMouseBackend> systemBackend_;
    SystemMouseSettings system_;
    std::array<SkinSlider*, 3> systemSliders_{};
    QWidget* precisionArt_ = nullptr;
    QWidget* oneScreenArt_ = nullptr;
    // Where the pointer was let go over a slider, for its snap.
    int releaseX_ = 0;
};

} // namespace orln7a
