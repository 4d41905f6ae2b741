#pragma once

// Page navigation and the window chrome: what the window shows (the view), the page buttons with
// their no-device guard, the pointer-over and selected artwork of the skinned button families,
// minimise, the web link and the captions that roll under the pointer.

#include "ui/page_controller.h"

#include <QObject>
#include <QString>

class QTimer;

namespace orln7a {

class SkinLabel;
class TForm1;

class Navigation : public QObject {
    Q_OBJECT
public:
    explicit Navigation(TForm1& form);

    const ViewState& view() const { return view_; }

    // Connects chrome copy `copy` (1..4) to its handlers; with copy 1 also the button labels
    // of page 1. Each copy is wired once, when its page is built.
    void Wire(int copy);

    void Btn_Main_0Click();
    void Btn_Second_0Click();
    void Btn_Adv_0Click();
    void Btn_Breath_0Click();
    void Btn_Macro_0Click();
    void Btn_Minimize_0Click();
    void Btn_Web_0Click();
    // "SetS_01" on every page button image, all copies.
    void ButtonTypeB_1IconInit();
    // Shows the viewed page again as its page button does (after a display-set switch).
    void RefreshAPPage();
    // Shows page 1..5 as its page button does, without the button's device check (pictures of
    // the window, tests); 5 is the gun page.
    void SelectPage(int page);
    // Page 1 in front viewing key mode 1 or 2, as the gun page returns to it.
    void ShowKeyModePage(int keyMode);
    // Page 1 of key mode 1 in front and its button selected: the no-device look.
    void ShowNoDevicePage();
    // The display set (and language) 1..3 the window shows.
    void SetDisplaySet(int n);

    // Text rolling.
    void ResetRolling();
    // The rolling label gets its caption back; rolling stops.
    void StopRolling();
    void LabelRunTimer();
    QTimer* labelRun() const { return labelRun_; }

private:
    void PageButtonClick(ViewState::Page page);
    // The view on the window: the page, its button's artwork, its panel, the selectors.
    void ShowView();
    void WriteSelectors();
    void StartRolling(SkinLabel* label);
    void WireFamily(const QString& stem, int copy);

    TForm1& form_;
    ViewState view_;
    QTimer* labelRun_ = nullptr;
    // Rolling state: the label, its caption on entering, the rolling text, the tick counter.
    QString rollName_, rollCaption_, rollText_;
    int rollCounter_ = 0;
};

} // namespace orln7a
