#pragma once

// Page 5's controller: the seven guns, the value columns of the records behind the selected
// gun, and Confirm / Cancel back to page 1. The rules it applies are in fire_operand_scan.h,
// gun_edits.h and gun_presets.h; this class turns clicks and typing into them and draws the
// result.

#include "fire/fire_operand_scan.h"
#include "fire/gun_page_options.h"
#include "ui/page_controller.h"

#include <QObject>

#include <array>
#include <functional>

class QLineEdit;

namespace orln7a {

class SkinLabel;

// How the gun page changes what the window shows.
struct GunPageNavigation {
    // Page 5 in front.
    std::function<void()> showGunPage;
    // Page 1 in front, viewing key mode 1 or 2 (the view the gun page was opened from).
    std::function<void(int keyMode)> showKeyPage;
};

class GunPage : public QObject, public PageController {
    Q_OBJECT
public:
    // The page's controls are built already; they are looked up and wired once, here.
    GunPage(PageContext context, GunPageNavigation navigation);
    ~GunPage() override;

    // The selected gun drawn again from the records, without changing them.
    void RefreshFromStore() override;

    // The "Fire Macro" entry of button `button`'s (1..9) menu, in the key mode page 1 views:
    // the first time, the fire macro area is read from the mouse; then page 5 shows gun 1.
    // When that read fails the page stays closed: its records would not be the mouse's.
    void OpenGunPage(int button);
    // A click on gun g's button (1..7).
    void SelectGun(int gun);
    // `Btn_FireConfirm`: the gun's code on the button, the fire macros to the mouse.
    void ConfirmGun();
    // `Btn_FireExit`: back to page 1; the edits stay for the next Confirm or "Apply".
    void CancelGun();

    const GunPageOptions& options() const { return options_; }

private:
    struct Column {
        QWidget* checkArt = nullptr;       // Img_FireRKFSc
        SkinLabel* check = nullptr;        // lbl_FireRKFSc
        std::array<QLineEdit*, 5> edits{}; // by FireField: count, X, Y, Y offset, interval
        QWidget* swatch = nullptr;         // cs_FireColorc
        QWidget* frame = nullptr;          // Img_FireColorc
        SkinLabel* colour = nullptr;       // IB_FireColorc
    };

    // The gun's columns, sights and artwork from the records; `syncKeyTypes` also gives each
    // record's key table entry the type of its ReleaseMode, as loading a gun does.
    void ShowGun(bool syncKeyTypes);
    void ShowColumn(int column, int record, bool syncKeyTypes);
    void ShowGunArt();
    void ShowCheck(int column);
    void SetSwatch(int column, const QColor& colour);
    // The record behind column c of the selected gun, 0 when the gun has no such column.
    int RecordOfColumn(int column) const;

    void EditChanged(int column, FireField field);
    void ToggleStopOnRelease(int column);
    void PickColour(int column);
    void GunEntered(int gun);
    void GunLeft(int gun);

    PageContext ctx_;
    GunPageNavigation navigation_;
    GunPageOptions options_;
    std::array<Column, kGunPageColumns> columns_{};
    std::array<SkinLabel*, 7> guns_{};
    std::array<QWidget*, 5> sights_{}; // Img_GunMode1 .. Img_GunMode5
    // Where each record's editable operands sit, found when its gun was loaded.
    std::array<FireOperandPositions, 10> positions_{};
    // Set while a gun is drawn: the edits' change handlers do nothing.
    bool loading_ = false;
    // The button whose menu opened the page, and the key mode page 1 showed then.
    int button_ = 0;
    int keyMode_ = 1;
};

} // namespace orln7a
